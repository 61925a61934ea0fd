pragma ComponentBehavior: Bound

import QtQuick
import Quillory

TablePanel {
    id: root

    required property MoveHistory history

    objectName: "historyPanel"
    title: Texts.Get("HISTORY")
    contentHeight: 70 * Math.max(3, history.rows.count) + 10

    PanelList {
        anchors { fill: parent; bottomMargin: 10 }
        emptyGlyph: "history"
        model: root.history.rows
        delegate: HistoryRowRenderer {}
    }
}
