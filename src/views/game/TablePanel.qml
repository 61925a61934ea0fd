import QtQuick
import Quillory

// A panel over the dimmed table.
Item {
    id: root

    default property alias content: panel.content
    property alias controlBar: panel.controlBar
    property alias title: panel.title
    property alias closable: panel.closable
    property alias contentHeight: panel.contentHeight

    signal closeClicked

    anchors { fill: parent; bottomMargin: Theme.keyboardHeight }

    Scrim {}

    MobilePanelSkin {
        id: panel

        anchors.centerIn: parent
        width: Theme.px(484)
        height: Math.min(implicitHeight, root.height - Theme.px(96))
        closable: true
        onCloseClicked: root.closeClicked()

        NumberAnimation on scale { from: 0.94; to: 1; duration: 140; easing.type: Easing.OutCubic }
    }
}
