pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Quillory

TablePanel {
    id: root

    required property Moves moves

    objectName: "jokerPicker"
    title: Texts.Get("Select joker letter")
    closable: false
    contentHeight: jokerLetters.height + 2 * Theme.px(12)

    Grid {
        id: jokerLetters

        anchors.centerIn: parent
        columns: 6

        Repeater {
            model: root.moves.jokerLetters

            T.AbstractButton {
                id: choice

                required property int index
                required property var modelData

                objectName: "joker_" + modelData.character
                width: Theme.px(76)
                height: 80
                onClicked: root.moves.onJokerSelect(index)

                LetterSkin {
                    anchors.centerIn: parent
                    size: Math.min(choice.width, choice.height) - 4
                    character: choice.modelData.character
                    points: choice.modelData.points
                    placed: choice.down
                }
            }
        }
    }
}
