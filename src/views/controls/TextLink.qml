import QtQuick
import QtQuick.Templates as T
import Quillory

// Underlined words that can be tapped.
T.AbstractButton {
    id: root

    property color color: Theme.mist

    implicitWidth: Math.ceil(natural.advanceWidth) + 1
    implicitHeight: Theme.touch
    font { family: Theme.textFont; pixelSize: Theme.fontSize; underline: enabled }
    focusPolicy: Qt.TabFocus

    contentItem: Label {
        text: root.text
        font: root.font
        color: root.down || root.visualFocus ? Theme.amber : root.color
        shrinks: true
    }

    TextMetrics { id: natural; text: root.text; font: root.font }
}
