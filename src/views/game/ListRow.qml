import QtQuick
import QtQuick.Layouts
import Quillory

// A row of the history or of the final places.
Rectangle {
    default property alias cells: row.data

    width: ListView.view?.width ?? 0
    height: 70
    color: "transparent"

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.line
    }

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.px(8) }
        spacing: Theme.px(8)
    }
}
