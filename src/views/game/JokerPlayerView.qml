pragma ComponentBehavior: Bound

import QtQuick
import Quillory

// One player's hand, as the extra shows it.
Item {
    id: root

    required property PlayerVO player
    required property real letterSize

    objectName: "jokerPlayerView"

    PlayerAvatar {
        id: avatar

        x: Theme.px(12)
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.px(52)
        height: width
        player: root.player
    }

    Column {
        anchors { left: avatar.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.px(8) }
        spacing: Theme.px(4)

        Label {
            width: parent.width
            text: root.player.username
            color: Theme.ink
            font { weight: Font.Medium; pixelSize: Theme.fontSize2 }
            shrinks: true
        }

        // The tiles take their own height in the column; their places stand out above and below.
        Item {
            id: tiles

            width: parent.width
            height: root.letterSize

            // A robot's hand can outgrow the row.
            Row {
                anchors.verticalCenter: parent.verticalCenter
                scale: Math.min(1, tiles.width / Math.max(1, width))
                transformOrigin: Item.Left

                Repeater {
                    model: root.player.letters

                    OtherLetterRenderer { letterSize: root.letterSize }
                }
            }
        }
    }
}
