import QtQuick
import QtQuick.Templates as T
import Quillory

// One entry of a menu that opens from the action bar.
T.AbstractButton {
    id: root

    property string glyph
    property string detail
    property color color: Theme.ink

    width: parent.width
    height: Theme.touch
    opacity: enabled ? 1 : 0.4

    background: Rectangle {
        radius: 8
        color: Theme.line
        visible: root.down
    }

    Glyph {
        x: Theme.px(12)
        anchors.verticalCenter: parent.verticalCenter
        name: root.glyph
        color: Qt.alpha(root.color, 0.7)
    }

    Label {
        anchors { fill: parent; leftMargin: Theme.px(58); rightMargin: count.width + Theme.gap }
        text: root.text
        color: root.color
        font.weight: Font.Medium
        shrinks: true
    }

    Label {
        id: count

        anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.px(12) }
        text: root.detail
        color: Theme.muted
        font { family: Theme.slabFont; bold: true }
    }
}
