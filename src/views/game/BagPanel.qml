import QtQuick
import Quillory

TablePanel {
    id: root

    required property Extras extras

    objectName: "bagPanel"
    title: Texts.Get("LETTERS IN THE BAG")
    contentHeight: Math.max(Theme.px(120), bagLetters.height) + 2 * Theme.gap

    Scroller {
        anchors { fill: parent; topMargin: Theme.gap; bottomMargin: Theme.gap }
        contentHeight: bagLetters.height

        Grid {
            id: bagLetters

            objectName: "bagLetters"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: Math.floor((Theme.px(484) - 2 * Theme.gap) / 55)

            Repeater {
                model: root.extras.bagLetters

                LetterSkin {
                    required property var modelData

                    size: 55
                    character: modelData.character
                    points: modelData.points
                }
            }
        }
    }

    Glyph {
        anchors.centerIn: parent
        visible: bagLetters.height === 0
        name: "shopping_bag"
        size: Theme.px(96)
        color: Theme.line
    }

    controlBar: CloseButton { onClicked: root.closeClicked() }
}
