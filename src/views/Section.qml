import QtQuick
import Quillory

// A header band above a group of rows.
Rectangle {
    property alias label: caption.text

    implicitHeight: 40
    radius: 10
    color: Theme.deep

    Label {
        id: caption

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        color: Theme.gold
        font { family: Theme.slabFont; bold: true; pixelSize: Theme.fontSize2 }
        shrinks: true
    }
}
