import QtQuick
import Quillory

// The points of a move. It grows, stays a moment and fades.
Picture {
    id: root

    required property PointsBadge item

    objectName: "pointsBadge"
    anchors.centerIn: parent
    width: 70
    height: 58
    source: Theme.picture("images/table/coinStack")

    NumberAnimation on scale { from: 0.1; to: 1; duration: 700; easing.type: Easing.InOutQuad }

    SequentialAnimation on opacity {
        NumberAnimation { from: 1; to: 1; duration: 1300 }
        NumberAnimation { to: 0; duration: 700; easing.type: Easing.InOutQuad }
    }

    Label {
        anchors.centerIn: parent
        width: 38
        text: root.item.points
        color: "white"
        font { family: Theme.slabFont; bold: true; pixelSize: 24 }
        horizontalAlignment: Text.AlignHCenter
        shrinks: true
    }
}
