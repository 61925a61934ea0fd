pragma ComponentBehavior: Bound

import QtQuick
import Quillory

TablePanel {
    id: root

    required property Extras extras
    required property real letterSize

    objectName: "othersPanel"
    title: Texts.Get("OTHERS LETTERS")
    contentHeight: jokerPlayerHolder.height + Theme.gap

    Column {
        id: jokerPlayerHolder

        y: Theme.px(8)
        width: parent.width

        Repeater {
            model: root.extras.jokerPlayerHolder // qmllint disable type

            JokerPlayerView {
                required property PlayerVO modelData

                width: jokerPlayerHolder.width
                height: Theme.appHeight / 10
                player: modelData
                letterSize: root.letterSize
            }
        }
    }

    controlBar: CloseButton { onClicked: root.closeClicked() }
}
