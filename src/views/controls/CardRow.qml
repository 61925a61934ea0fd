import QtQuick
import QtQuick.Layouts
import Quillory

// One row of a card: a symbol or a caption, then the row's controls.
Item {
    id: root

    default property alias controls: row.data
    property string glyph
    property string caption

    width: parent.width
    height: Theme.px(72)

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.line
        visible: root.y > 0
    }

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.px(12)

        Glyph {
            visible: name !== ""
            name: root.glyph
            color: Theme.muted
        }

        Label {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: Theme.touch
            visible: text !== ""
            text: root.caption
            color: Theme.ink
            wrapMode: Text.WordWrap
            shrinks: true
        }
    }
}
