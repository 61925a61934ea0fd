import QtQuick
import Quillory

// A note whose tip points up at what it explains. A touch on it is not one on what lies behind.
MouseArea {
    id: root

    property alias title: heading.text
    property alias text: words.text
    property real tipX

    signal closeClicked

    height: words.y + words.height + Theme.margin

    Shadow {}

    Rectangle {
        x: root.tipX - width / 2
        y: -height / 2
        width: Theme.px(20)
        height: width
        rotation: 45
        color: Theme.tile
    }

    Rectangle { anchors.fill: parent; radius: 10; color: Theme.tile }

    Label {
        id: heading

        anchors { left: words.left; right: closeBtn.left }
        height: closeBtn.height
        color: Theme.ink
        font { family: Theme.slabFont; bold: true }
        shrinks: true
    }

    FlatButton {
        id: closeBtn

        objectName: "closeBtn"
        anchors.right: parent.right
        glyph: "close"
        color: Theme.ink
        onClicked: root.closeClicked()
    }

    Label {
        id: words

        x: Theme.margin
        y: heading.height - Theme.px(4)
        width: root.width - 2 * Theme.margin
        color: Theme.ink
        font.pixelSize: Theme.fontSize2
        wrapMode: Text.Wrap
    }
}
