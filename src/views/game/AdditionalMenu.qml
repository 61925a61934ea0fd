pragma ComponentBehavior: Bound

import QtQuick
import Quillory

Card {
    id: root

    required property TavlenGameView view
    readonly property Panels panels: view.table.panels

    objectName: "additionalMenu"
    width: Theme.px(330)
    padding: Theme.px(8)

    Entry {
        objectName: "historyButton"
        glyph: "history"
        text: Texts.Get("HISTORY")
        onClicked: root.panels.showHistory = true
    }

    Entry {
        objectName: "dictionaryButton"
        visible: root.view.table.match.dictionaryUseEnabled
        glyph: "menu_book"
        text: Texts.Get("DICTIONARY")
        onClicked: root.panels.showDictionary = true
    }

    Entry {
        objectName: "chatButton"
        visible: root.view.table.match.isOnline
        glyph: "chat"
        text: root.view.table.chat.title
        onClicked: root.panels.showChat = true
    }

    Entry {
        objectName: "extrasButton"
        glyph: "auto_awesome"
        text: Texts.Get("EXTRAS")
        onClicked: root.panels.showVIP = true
    }

    Entry {
        objectName: "bugButton"
        glyph: "bug_report"
        text: Texts.Get("REPORT BUG")
        onClicked: root.view.onBug()
    }

    Entry {
        objectName: "leaveButton"
        glyph: "logout"
        text: Texts.Get("GO BACK")
        color: Theme.red
        onClicked: root.view.quit()
    }

    component Entry: MenuRow {
        onClicked: root.panels.onGlobalClick()
    }
}
