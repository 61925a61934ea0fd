pragma ComponentBehavior: Bound

import QtQuick
import Quillory

// A player's rank as a row of stars.
Row {
    id: root

    // The stars of a full row.
    enum Scale { MAX_RANK = 6 }

    property int rank: 1
    property int starSize: Theme.px(16)
    property color unlitColor: Qt.alpha(Theme.mist, 0.3)

    spacing: 1

    Repeater {
        // A rank beyond the scale gets its further stars, but a peer cannot ask for millions.
        model: Math.min(Math.max(root.rank, RankView.MAX_RANK), 2 * RankView.MAX_RANK)

        Glyph {
            required property int index

            objectName: index < root.rank ? "litStar" : "unlitStar"
            name: "star"
            size: root.starSize
            color: index < root.rank ? Theme.gold : root.unlitColor
        }
    }
}
