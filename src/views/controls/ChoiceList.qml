pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Quillory

// The open list of a drop-down row.
Item {
    id: root

    required property var choices
    required property int currentIndex

    signal chosen(int index)
    signal dismissed

    Shortcut {
        sequences: ["Escape", "Back"]
        enabled: root.visible
        onActivated: root.dismissed()
    }

    Scrim { onClicked: root.dismissed() }

    Card {
        anchors.centerIn: parent
        width: 0.7 * parent.width
        padding: Theme.px(8)

        Repeater {
            model: root.choices

            T.AbstractButton {
                id: choice

                required property int index
                required property string modelData
                readonly property bool current: index === root.currentIndex

                objectName: "choice" + index
                width: parent.width
                height: Theme.touch
                leftPadding: Theme.gap
                onClicked: root.chosen(index)

                background: Rectangle {
                    radius: 8
                    color: choice.down ? Theme.line : choice.current ? Theme.sand : "transparent"

                    Glyph {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                        name: "check"
                        color: Theme.green
                        visible: choice.current
                    }
                }

                contentItem: Label {
                    text: choice.modelData
                    color: Theme.ink
                    font.weight: choice.current ? Font.Medium : Font.Normal
                }
            }
        }
    }
}
