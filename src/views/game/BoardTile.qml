import QtQuick
import Quillory

LetterSkin {
    id: root

    required property Letter item
    // From the table's board coordinates to the larger ones in which the board is drawn.
    required property real magnification
    // 0 at the tile's origin, 1 on its square.
    property real arrival: item.arrivalMs > 0 ? 0 : 1

    objectName: "boardTile"
    x: arrival * item.currentBoardIndexes.x * size + (1 - arrival) * item.origin.x * magnification
    y: arrival * item.currentBoardIndexes.y * size + (1 - arrival) * item.origin.y * magnification
    z: glow.visible || arrival !== 1 ? 1 : 0
    character: item.character
    points: item.points
    placed: !item.fixed
    opacity: item.lifted ? 0 : 1

    NumberAnimation on arrival {
        running: root.item.arrivalMs > 0
        to: 1
        duration: root.item.arrivalMs
        easing { type: Easing.OutElastic; period: 0.45 }
    }

    // Settles onto its square when the finger lets go.
    NumberAnimation on scale {
        running: root.placed && !root.item.lifted
        from: 1.25
        to: 1
        duration: 160
        easing.type: Easing.OutBack
        alwaysRunToEnd: true
    }

    Image {
        id: glow

        objectName: root.item.glow === Letter.GlowFail ? "glowFail" : "glowSuccess"
        anchors { fill: parent; margins: -root.size / 4 }
        visible: root.item.glow !== Letter.Normal
        source: visible ? Theme.picture("images/" + objectName) : ""
    }
}
