import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillory

// A row that picks a whole number.
CardRow {
    id: root

    property alias sliderName: slider.objectName
    property alias from: slider.from
    property alias to: slider.to
    property int value
    property string valueText: value

    signal moved(int chosen)

    T.Slider {
        id: slider

        implicitWidth: Theme.px(180)
        implicitHeight: Theme.touch
        value: root.value
        stepSize: 1
        snapMode: T.Slider.SnapAlways
        focusPolicy: Qt.TabFocus
        opacity: enabled ? 1 : 0.5
        onMoved: root.moved(Math.round(value))

        background: Rectangle {
            x: slider.handle.width / 2
            y: (slider.height - height) / 2
            width: slider.width - slider.handle.width
            height: Theme.px(6)
            radius: height / 2
            color: Theme.line

            Rectangle {
                width: slider.position * parent.width
                height: parent.height
                radius: parent.radius
                color: Theme.amber
            }
        }

        handle: Rectangle {
            x: slider.position * (slider.width - width)
            y: (slider.height - height) / 2
            width: Theme.px(34)
            height: width
            radius: width / 2
            color: Theme.amber
            border { color: Theme.placedEdge; width: slider.visualFocus ? 3 : 1 }
            scale: slider.pressed ? 1.2 : 1

            Behavior on scale { NumberAnimation { duration: 90 } }
        }
    }

    Label {
        Layout.preferredWidth: Theme.px(96)
        text: root.valueText
        color: Theme.muted
        horizontalAlignment: Text.AlignRight
        shrinks: true
    }
}
