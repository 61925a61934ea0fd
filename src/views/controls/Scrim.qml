import QtQuick
import Quillory

// Dims what lies below and keeps every touch from it.
Rectangle {
    id: root

    signal clicked

    anchors.fill: parent
    color: Theme.scrim

    NumberAnimation on opacity { from: 0; to: 1; duration: 140 }

    // A MouseArea takes one finger, and lets any other through.
    MultiPointTouchArea {
        anchors.fill: parent
        mouseEnabled: false
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: root.clicked()
        onWheel: wheel => wheel.accepted = true
    }
}
