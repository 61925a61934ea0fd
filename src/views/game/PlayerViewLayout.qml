import QtQuick
import Quillory

// A player's card. A narrow one gives the name a line of its own.
Rectangle {
    id: root

    required property PlayerView item
    required property bool showsOnlineMark
    readonly property PlayerVO player: item.player
    readonly property bool narrow: width < Theme.px(220)
    readonly property int inset: Theme.px(narrow ? 7 : 12)

    objectName: "playerCard" + player.order
    radius: Theme.px(16)
    color: Theme.deep
    border { color: Theme.amber; width: player.highlighted ? Theme.px(2) : 0 }

    PlayerAvatar {
        id: avatar

        objectName: "avatar"
        x: root.inset
        y: root.narrow ? name.y + name.height : (root.height - height) / 2
        width: Theme.px(root.narrow ? 40 : 62)
        height: width
        player: root.player

        Rectangle {
            objectName: root.player.isOnline ? "onlineMark" : "offlineMark"
            anchors { right: parent.right; bottom: parent.bottom }
            width: Theme.px(root.narrow ? 14 : 18)
            height: width
            radius: width / 2
            visible: root.showsOnlineMark
            color: root.player.isOnline ? Qt.lighter(Theme.green, 1.4) : Theme.deep
            border { color: root.player.isOnline ? Theme.deep : Theme.mist; width: 2 }
        }
    }

    Label {
        id: name

        objectName: "name"
        x: root.narrow ? root.inset : avatar.x + avatar.width + root.inset
        y: Theme.px(4)
        width: root.width - x - root.inset
        height: Theme.px(36)
        text: root.player.username
        font.pixelSize: Theme.px(root.item.fontSize - 4)
        wrapMode: Text.Wrap
        lineHeight: 0.9
        shrinks: true
    }

    RankView {
        objectName: "rankView"
        x: name.x
        y: root.narrow ? root.height - height - Theme.px(12) : name.y + name.height
        rank: root.player.rank
        starSize: Theme.px(root.narrow ? 9 : 16)
    }

    Label {
        objectName: "score"
        x: avatar.x + avatar.width + root.inset
        y: root.narrow ? avatar.y : root.height - height - Theme.px(8)
        width: (root.narrow ? root.width : timer.x) - x - 2
        height: Theme.px(40)
        text: root.player.score
        font { family: Theme.slabFont; bold: true; pixelSize: Theme.px(root.item.fontSize + 6) }
        shrinks: true
    }

    Rectangle {
        id: timer

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.px(root.narrow ? 5 : 11) }
        width: Theme.px(root.narrow ? 50 : 70)
        height: Theme.px(root.narrow ? 24 : 32)
        radius: Theme.px(8)
        visible: root.item.timerText !== ""
        color: Theme.well

        Label {
            objectName: "timerText"
            anchors.fill: parent
            text: root.item.timerText
            color: root.item.timeIsShort ? "#FF0000" : "#FFFFFF"
            font { bold: true; pixelSize: Theme.px(root.narrow ? 16 : 21) }
            horizontalAlignment: Text.AlignHCenter
            shrinks: true
        }
    }

    Repeater {
        model: root.item.badges

        Coins {}
    }
}
