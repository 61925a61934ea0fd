import QtQuick
import QtQuick.Layouts
import Quillory

ListRow {
    id: root

    required property int index
    required property PlayerVO modelData

    objectName: "winnerRow"
    color: index === 0 ? Qt.alpha(Theme.gold, 0.35) : "transparent"

    WinnerPlace {
        id: place

        player: root.modelData
    }

    PlayerAvatar {
        implicitWidth: 48
        player: root.modelData
    }

    Label {
        Layout.fillWidth: true
        text: root.modelData.username
        color: Theme.ink
        font.weight: root.index === 0 ? Font.Bold : Font.Normal
        shrinks: true
    }

    Label {
        rightPadding: Theme.px(12)
        text: place.scoreText
        color: Theme.ink
        font { family: Theme.slabFont; bold: true; pixelSize: Theme.fontSize2 }
    }
}
