import QtQuick
import QtQuick.Layouts
import Quillory

// The four buttons at the foot of the table.
RowLayout {
    id: root

    required property GameTable table
    readonly property real bagWidth: repoButton.width
    readonly property real menuX: menuButton.x

    spacing: Theme.px(12)

    MainButton {
        id: repoButton

        objectName: "repoButton"
        implicitWidth: Theme.px(116)
        upPicture: root.table.drag.wouldSwap ? "joinUp" : root.table.drag.canSwap ? "blueUp" : "mainUp"
        glyph: root.table.drag.canSwap ? "sync"
             : root.table.board.hasPlacedTiles && root.table.match.autoWithdraw ? "keyboard_double_arrow_down"
             : "shopping_bag"
        text: root.table.match.bagAllTiles
        onClicked: root.table.moves.onRepositoryClick()
    }

    MainButton {
        id: menuButton

        objectName: "menuButton"
        implicitWidth: Theme.px(76)
        glyph: "menu"
        onClicked: root.table.panels.onMenuButton()
    }

    MainButton {
        objectName: "passButton"
        Layout.fillWidth: true
        text: Texts.Get("PASS")
        enabled: root.table.moves.passButtonEnabled
        onClicked: root.table.moves.onPass()
    }

    OrangeButton {
        objectName: "enterButton"
        Layout.fillWidth: true
        glyph: "check"
        iconSize: Theme.px(44)
        enabled: root.table.moves.enterButtonEnabled
        onClicked: root.table.moves.onEnter()
    }
}
