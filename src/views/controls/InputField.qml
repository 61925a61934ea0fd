import QtQuick
import QtQuick.Templates as T
import Quillory

// One line to type in.
T.TextField {
    id: root

    property string glyph

    implicitWidth: Theme.px(200)
    implicitHeight: Theme.px(68)
    leftPadding: glyph === "" ? Theme.margin : Theme.px(64)
    rightPadding: Theme.margin
    verticalAlignment: Text.AlignVCenter
    font { family: Theme.textFont; pixelSize: Theme.fontSize }
    color: Theme.ink
    selectionColor: Theme.amber
    selectedTextColor: Theme.ink
    selectByMouse: true
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    opacity: enabled ? 1 : 0.5

    background: Rectangle {
        radius: 10
        color: Theme.paper
        border { color: root.activeFocus ? Theme.amber : Theme.stone; width: root.activeFocus ? 3 : 1 }
    }

    Glyph {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        name: root.glyph
        color: Theme.muted
    }

    Label {
        anchors { fill: parent; leftMargin: root.leftPadding; rightMargin: root.rightPadding }
        visible: root.text === "" && root.preeditText === ""
        text: root.placeholderText
        color: Theme.muted
        shrinks: true
    }
}
