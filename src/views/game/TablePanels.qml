pragma ComponentBehavior: Bound

import QtQuick
import Quillory

// All that can cover the table, bottom to top. A panel exists only while it is open.
Item {
    id: root

    required property TavlenGameView view
    required property real cellSize
    readonly property GameTable table: view.table
    readonly property Panels panels: table.panels

    Slot {
        active: root.panels.showHistory
        HistoryPanel { history: root.table.history; onCloseClicked: root.panels.showHistory = false }
    }

    Slot {
        active: root.panels.showDictionary
        DictionaryPanel { dictionary: root.table.dictionary; onCloseClicked: root.panels.showDictionary = false }
    }

    Slot {
        active: root.panels.showChat
        ChatPanel { chat: root.table.chat; onCloseClicked: root.panels.showChat = false }
    }

    Slot {
        active: root.panels.showVIP
        ExtrasPanel { extras: root.table.extras; onCloseClicked: root.panels.showVIP = false }
    }

    Slot {
        active: root.panels.showBag
        BagPanel { extras: root.table.extras; onCloseClicked: root.panels.showBag = false }
    }

    Slot {
        active: root.panels.showOthers
        OthersPanel { extras: root.table.extras; letterSize: root.cellSize; onCloseClicked: root.panels.showOthers = false }
    }

    Slot {
        active: root.table.moves.showJokerSelector
        JokerPicker { moves: root.table.moves }
    }

    Slot {
        active: root.table.end.showGameOver
        GameOverPanel { view: root.view }
    }

    Slot {
        active: root.view.bugReport.isOpen
        ReportBugLayout { anchors.fill: parent; report: root.view.bugReport }
    }

    // Not a Loader: that of Qt 6.4 refuses a bound component. Each panel fills the table itself.
    component Slot: Repeater {
        property bool active

        model: active ? 1 : 0
    }
}
