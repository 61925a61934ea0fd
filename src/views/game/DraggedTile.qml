import QtQuick
import Quillory

// The tile under the finger. Over the board it is just large enough to show round the fingertip.
Item {
    id: root

    required property TileDrag drag
    required property real rackSize
    required property real squareSize
    readonly property bool overBoard: drag.target.x >= 0

    objectName: "draggedTile"
    x: drag.centre.x
    y: drag.centre.y
    visible: drag.letter !== null

    LetterSkin {
        anchors.centerIn: parent
        size: Theme.px(88)
        scale: (root.overBoard ? Math.max(1.1 * root.squareSize, Theme.px(56)) : 1.2 * root.rackSize) / size
        opacity: root.drag.wouldSwap ? 0.6 : 0.92
        character: root.drag.letter?.character ?? ""
        points: root.drag.letter?.points ?? 0
        placed: root.overBoard

        Behavior on scale { NumberAnimation { duration: 110; easing.type: Easing.OutCubic } }

        Shadow {}
    }
}
