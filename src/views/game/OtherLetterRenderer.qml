import QtQuick
import Quillory

// One tile of another player's hand, upright in the middle of its place.
Item {
    id: root

    required property var modelData
    property real letterSize: 80

    width: letterSize
    height: 70

    LetterSkin {
        objectName: "otherLetter"
        anchors.centerIn: parent
        size: root.letterSize
        character: root.modelData.character
        points: root.modelData.points
    }
}
