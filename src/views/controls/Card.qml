import QtQuick
import Quillory

// A sheet of paper with a column of rows.
Item {
    id: root

    default property alias rows: column.data
    property int padding: 0
    property alias spacing: column.spacing

    implicitHeight: column.height + 2 * padding

    Shadow { opacity: 0.6 }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.paper
    }

    Column {
        id: column

        x: root.padding
        y: root.padding
        width: parent.width - 2 * root.padding
    }
}
