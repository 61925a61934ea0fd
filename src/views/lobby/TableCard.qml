pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quillory

// A table's name, seats and options. A screen may put buttons beside the name.
Card {
    id: root

    required property tableRow table
    property alias title: titleText.text
    property alias titleName: titleText.objectName
    property alias buttons: heading.data
    property bool showsCredits: true

    padding: Theme.margin
    spacing: Theme.px(12)

    RowLayout {
        id: heading

        width: parent.width
        spacing: Theme.px(8)

        Label {
            id: titleText

            objectName: "title"
            Layout.fillWidth: true
            text: root.table.title
            color: Theme.ink
            font { family: Theme.slabFont; bold: true; pixelSize: Theme.px(26) }
            wrapMode: Text.WordWrap
            Layout.preferredHeight: Theme.px(56)
            shrinks: true
        }

        Glyph { objectName: "passIcon"; visible: root.table.hasPassword; name: "lock"; color: Theme.muted }
    }

    Grid {
        id: seats

        readonly property int inset: Theme.px(10)
        readonly property real half: (width - spacing) / 2

        objectName: "items"
        width: parent.width
        spacing: Theme.px(8)
        // Side by side, unless a line is too long for that.
        columns: Array.from(root.table.seats).some(seat => metrics.advanceWidth(seat.text) > half - 2 * inset) ? 1 : 2

        FontMetrics { id: metrics; font { family: Theme.textFont; pixelSize: Theme.fontSize } }

        Repeater {
            model: root.table.seats

            Rectangle {
                id: seat

                required property var modelData

                width: seats.columns === 1 ? seats.width : seats.half
                height: Theme.px(40)
                radius: 8
                color: modelData.isFree ? Theme.deep : Theme.sand

                Label {
                    objectName: "seat"
                    anchors { fill: parent; leftMargin: seats.inset; rightMargin: seats.inset }
                    text: seat.modelData.text
                    color: seat.modelData.isFree ? "#D4C73A" : "black"
                    shrinks: true
                }
            }
        }
    }

    RowLayout {
        width: parent.width
        spacing: Theme.px(10)

        Option { objectName: "vowelConsBags"; name: "shopping_bag"; isOn: root.table.bagsEnabled }
        Option { objectName: "dictionary"; name: "menu_book"; isOn: root.table.dictionaryEnabled }
        Option { objectName: "jokerRepl"; name: "auto_fix_high"; isOn: root.table.jokerEnabled }
        Option { objectName: "replaceTiles"; name: "swap_horiz"; isOn: root.table.swapEnabled }
        Glyph { objectName: "vipIcon"; visible: root.table.vip; name: "stars"; color: Theme.placedEdge }

        Picture {
            objectName: "creditsIcon"
            Layout.preferredWidth: Theme.px(30)
            Layout.preferredHeight: Theme.px(30)
            visible: root.showsCredits && root.table.hasCredits
            source: IconsLib.coins
        }

        Item { Layout.fillWidth: true }

        Glyph { name: "apps"; size: Theme.px(28); color: Theme.muted }
        Figure { objectName: "numTiles"; text: root.table.numTiles }
        Glyph { name: "timer"; size: Theme.px(28); color: Theme.muted }
        Figure { objectName: "timeSecs"; text: root.table.timeToThink }
    }

    component Option: Glyph {
        property bool isOn

        color: Theme.ink
        opacity: isOn ? 1 : 0.4
    }

    component Figure: Label {
        Layout.leftMargin: -Theme.px(4)
        color: Theme.muted
        font.pixelSize: Theme.px(24)
    }
}
