import QtQuick
import Quillory

Page {
    id: root

    required property InitView view

    Background { objectName: "bg" }

    CornerBackButton { onClicked: root.view.onBack() }

    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.25 * parent.height - height / 2
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.44 * parent.height
        width: Theme.px(428)
        spacing: Theme.px(22)

        OrangeButton {
            objectName: "onlineBtn"
            width: parent.width
            height: Theme.px(88)
            text: Texts.Get("PLAY ONLINE")
            icon.source: IconsLib.menuOnline
            onClicked: root.view.onOnline()
        }

        BlueButton {
            objectName: "soloBtn"
            width: parent.width
            height: Theme.px(88)
            text: Texts.Get("PLAY SOLO")
            icon.source: IconsLib.menuSolo
            onClicked: root.view.onSolo()
        }

        YellowButton {
            objectName: "passBtn"
            width: parent.width
            height: Theme.px(88)
            text: Texts.Get("PASS TO PLAY")
            icon.source: IconsLib.passMenu
            onClicked: root.view.onPassToPlay()
        }

        MainButton {
            objectName: "helpBtn"
            width: parent.width
            text: Texts.Get("HOW TO PLAY")
            icon.source: IconsLib.rulesMenu
            onClicked: root.view.onHelp()
        }
    }
}
