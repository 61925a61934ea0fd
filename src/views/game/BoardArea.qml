pragma ComponentBehavior: Bound

import QtQuick
import Quillory

// The window onto the board. The board is drawn at its closest zoom and scaled down, so that it is
// sharp at every level.
Rectangle {
    id: root

    required property GameTable table
    readonly property int magnification: 3
    readonly property real cell: magnification * width / 15

    color: Theme.night
    clip: true

    Item {
        objectName: "boardContainer"
        x: root.table.zoom.position.x
        y: root.table.zoom.position.y
        width: 15 * root.cell
        height: width
        scale: root.table.zoom.currentScale / root.magnification
        transformOrigin: Item.TopLeft

        Behavior on x { enabled: root.table.zoom.animated; ZoomOut {} }
        Behavior on y { enabled: root.table.zoom.animated; ZoomOut {} }
        Behavior on scale { enabled: root.table.zoom.animated; ZoomOut {} }

        BoardSquares {
            labels: root.table.board.bonusLabels
            cell: root.cell
        }

        Repeater {
            model: root.table.board.letters

            BoardTile {
                size: root.cell
                magnification: root.magnification
            }
        }

        // Where the dragged tile would land.
        Rectangle {
            objectName: "dropTarget"
            x: root.table.drag.target.x * root.cell
            y: root.table.drag.target.y * root.cell
            z: 2
            width: root.cell
            height: width
            radius: 0.14 * width
            visible: root.table.drag.target.x >= 0
            color: Qt.alpha(Theme.placedTile, 0.35)
            border { color: Theme.placedTile; width: 0.07 * root.cell }
        }
    }

    component ZoomOut: NumberAnimation {
        duration: 500
        easing.type: Easing.InOutQuad
    }
}
