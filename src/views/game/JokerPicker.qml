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

        // Cells wider than high leave a two-digit value clear of its letter.
        x: Theme.px(12)
        y: x
        width: parent.width - 2 * x
        columns: 5

        Repeater {
            model: root.moves.jokerLetters

            T.AbstractButton {
                id: choice

                required property int index
                required property var modelData

                objectName: "joker_" + modelData.character
                width: jokerLetters.width / jokerLetters.columns
                height: Theme.px(80)
                onClicked: root.moves.onJokerSelect(index)

                LetterSkin {
                    objectName: "jokerTile"
                    width: choice.width
                    height: choice.height
                    size: Math.min(width, height)
                    character: choice.modelData.character
                    points: choice.modelData.points
                    placed: choice.down
                }
            }
        }
    }
}
