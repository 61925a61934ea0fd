pragma ComponentBehavior: Bound

import QtQuick
import Quillory

Item {
    id: root

    property color color: Theme.amber

    implicitWidth: Theme.px(36)
    implicitHeight: implicitWidth

    Repeater {
        model: 8

        Item {
            required property int index

            anchors.fill: parent
            rotation: 45 * index
            opacity: (index + 1) / 8

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.width / 5
                height: width
                radius: width / 2
                color: root.color
            }
        }
    }

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: root.visible
    }
}
