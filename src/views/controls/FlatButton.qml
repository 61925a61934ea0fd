import QtQuick
import QtQuick.Templates as T
import Quillory

// A bare symbol or picture that can be tapped.
T.AbstractButton {
    id: root

    property string glyph
    property color color: Theme.paper

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : 0.35

    background: Rectangle {
        radius: height / 2
        color: root.color
        opacity: 0.18
        visible: root.down || root.visualFocus
    }

    Glyph {
        anchors.centerIn: parent
        name: root.glyph
        color: root.color
    }

    Picture {
        anchors.centerIn: parent
        width: Theme.px(34)
        height: width
        source: root.icon.source
    }
}
