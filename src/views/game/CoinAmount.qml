import QtQuick
import Quillory

Row {
    id: root

    required property int amount

    spacing: Theme.px(6)

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.px(36)
        height: width
        source: IconsLib.coins
    }

    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: root.amount
        color: Theme.ink
        font { family: Theme.slabFont; bold: true }
    }
}
