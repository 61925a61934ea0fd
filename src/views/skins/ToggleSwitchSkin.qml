import QtQuick
import QtQuick.Templates as T
import Quillory

// A switch that names the position it is in.
T.Switch {
    id: root

    property string selectedText
    property string unselectedText
    property color selectedColor: Theme.green

    implicitWidth: Theme.px(104)
    implicitHeight: Theme.touch
    text: checked ? selectedText : unselectedText
    focusPolicy: Qt.TabFocus
    // Dimmed as one picture, or the track would show through the knob.
    opacity: enabled ? 1 : 0.5
    layer {
        enabled: !enabled
        textureSize { width: root.width * Theme.scale; height: root.height * Theme.scale }
    }

    indicator: Rectangle {
        y: (root.height - height) / 2
        width: root.width
        height: Theme.px(44)
        radius: height / 2
        color: Qt.darker(root.checked ? root.selectedColor : Theme.stone, root.down ? 1.15 : 1)
        border { color: Theme.amber; width: root.visualFocus ? 3 : 0 }

        Label {
            x: root.checked ? Theme.px(12) : parent.height
            width: parent.width - parent.height - Theme.px(12)
            height: parent.height
            text: root.text
            color: root.checked ? "white" : Theme.ink
            font { bold: true; pixelSize: Theme.px(17) }
            horizontalAlignment: Text.AlignHCenter
            shrinks: true
        }

        Rectangle {
            x: y + root.visualPosition * (parent.width - parent.height)
            y: Theme.px(4)
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            color: "white"

            Behavior on x { NumberAnimation { duration: 110 } }
        }
    }
}
