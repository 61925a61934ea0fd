import QtQuick
import Quillory

// The look of a tile, wherever it lies.
Item {
    id: root

    property string character
    property int points
    // Laid in this turn, and not committed yet.
    property bool placed: false
    property bool swapped: false
    property real size: 80

    width: size
    height: size

    Rectangle {
        id: body

        anchors { fill: parent; margins: 0.03 * root.size }
        radius: 0.13 * root.size
        color: root.placed ? Theme.placedEdge : Theme.edge

        Rectangle {
            id: face

            readonly property color tone: root.placed ? Theme.placedTile : Theme.tile

            anchors { fill: parent; margins: 0.012 * root.size; bottomMargin: 0.07 * root.size }
            radius: body.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.tint(face.tone, "#55FFFFFF") }
                GradientStop { position: 1; color: face.tone }
            }
        }
    }

    // A joker shows its letter in another ink, and no points.
    Label {
        anchors { centerIn: parent; verticalCenterOffset: -0.06 * root.size; horizontalCenterOffset: -0.04 * root.size }
        text: root.character
        color: root.points === 0 ? Theme.blue : Theme.ink
        font { family: Theme.slabFont; bold: true; pixelSize: Math.max(1, 0.58 * root.size) }
    }

    Label {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 0.09 * root.size; bottomMargin: 0.09 * root.size }
        visible: root.points !== 0
        text: root.points
        color: Theme.ink
        font { weight: Font.Medium; pixelSize: Math.max(1, 0.23 * root.size) }
    }

    Glyph {
        x: 0.08 * root.size
        y: 0.05 * root.size
        visible: root.swapped
        name: "sync"
        size: Math.max(1, 0.2 * root.size)
        color: Theme.placedEdge
    }
}
