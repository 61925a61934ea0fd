import QtQuick
import Quillory

// A speech balloon whose tail points up. It fades out when its text empties.
Item {
    id: root

    required property FleetingText speech
    property real tailX: width / 2
    property color color: Theme.paper
    readonly property string text: speech.text

    height: 108
    opacity: text === "" ? 0 : 1
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: 250 } }

    Rectangle {
        y: 12
        width: parent.width
        height: Math.min(root.height - y, Math.max(48, words.contentHeight + 20))
        radius: 12
        color: root.color

        Shadow {}

        Rectangle {
            x: root.tailX - width / 2
            y: -8
            width: 18
            height: 18
            radius: 3
            rotation: 45
            color: root.color
        }
    }

    Label {
        id: words

        anchors { fill: parent; topMargin: 22; bottomMargin: 2; leftMargin: 8; rightMargin: 8 }
        text: root.speech.lastText
        color: Theme.ink
        font.pixelSize: 22
        minimumPixelSize: 13
        wrapMode: Text.Wrap
        lineHeight: 0.85
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        shrinks: true
    }
}
