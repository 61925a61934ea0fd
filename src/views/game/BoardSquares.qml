pragma ComponentBehavior: Bound

import QtQuick
import Quillory

// The empty board.
Grid {
    id: root

    required property var labels
    required property real cell
    readonly property var bonusColors: ({ "2L": "#25787A", "3L": "#4C7F35", "2W": "#A86E1E", "3W": "#8E4A86" })

    columns: 15
    padding: spacing / 2
    spacing: 0.06 * cell

    Repeater {
        model: root.labels

        Rectangle {
            id: square

            required property string modelData

            width: root.cell - root.spacing
            height: width
            radius: 0.12 * root.cell
            color: root.bonusColors[modelData] ?? Theme.cell

            Label {
                anchors.centerIn: parent
                visible: text !== ""
                text: square.modelData
                color: "white"
                font { bold: true; pixelSize: Math.max(1, 0.36 * root.cell) }
            }
        }
    }
}
