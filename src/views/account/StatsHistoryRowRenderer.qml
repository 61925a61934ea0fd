pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quillory

// One game of the history: when, how long and how it ended, and below that against whom.
Item {
    id: root

    required property var game
    required property StatsView view

    objectName: "historyRow"
    width: parent.width
    height: Theme.px(90)

    Rectangle { width: parent.width; height: 1; color: Theme.line; visible: root.y > 0 }

    RowLayout {
        x: Theme.gap
        y: Theme.px(10)
        width: parent.width - 2 * x
        spacing: Theme.px(4)

        Symbol { name: "event" }
        Detail { objectName: "dateLbl"; Layout.fillWidth: true; text: root.game.date }
        Symbol { name: "timer" }
        Detail { objectName: "durationLbl"; Layout.preferredWidth: Theme.px(76); text: root.game.duration }
        Symbol { name: "emoji_events" }
        Mark { objectName: "winImg"; Layout.rightMargin: Theme.px(8); isSet: root.game.won }
        Symbol { name: "link_off" }
        Mark { objectName: "endImg"; isSet: root.game.broken }
    }

    RowLayout {
        objectName: "vs"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; leftMargin: Theme.gap }
        spacing: 0

        Symbol { name: "people"; Layout.rightMargin: Theme.px(6) }

        Repeater {
            model: root.game.others

            TextLink {
                required property string modelData

                objectName: "name"
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                Layout.rightMargin: Theme.px(12)
                implicitHeight: Theme.px(52)
                text: modelData
                enabled: root.view.hasStats(modelData)
                color: enabled ? Theme.blue : Theme.ink
                font { pixelSize: Theme.px(22); weight: Font.Medium; underline: false }
                onClicked: root.view.onName(modelData)
            }
        }

        Item { Layout.fillWidth: true }
    }

    component Symbol: Glyph {
        size: Theme.px(24)
        color: Theme.muted
    }

    component Detail: Label {
        color: Theme.muted
        font.pixelSize: Theme.px(18)
        shrinks: true
    }

    component Mark: Picture {
        property bool isSet

        Layout.preferredWidth: Theme.px(26)
        Layout.preferredHeight: Theme.px(26)
        source: isSet ? IconsLib.yes : IconsLib.no
    }
}
