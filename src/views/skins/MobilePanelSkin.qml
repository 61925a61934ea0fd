import QtQuick
import QtQuick.Layouts
import Quillory

// A sheet of paper under a title bar, with an optional row of controls at its foot.
Item {
    id: root

    default property alias content: contentGroup.data
    property alias controlBar: controlBarGroup.data
    property alias title: titleDisplay.text
    property alias closable: closeButton.visible
    // The height that the content asks for.
    property real contentHeight
    property bool borderVisible: false
    property bool dropShadowVisible: true
    readonly property int cornerRadius: 10

    signal closeClicked

    implicitWidth: 131
    implicitHeight: Math.max(127, topGroup.height + contentHeight + bottomGroup.height)
    closable: false
    // Dimmed as one picture, or each part would show those under it. The picture ends at the panel's
    // edge, so the shadow is left out.
    opacity: enabled ? 1 : 0.5
    layer {
        enabled: !enabled
        textureSize { width: root.width * Theme.scale; height: root.height * Theme.scale }
    }

    Shadow { visible: root.dropShadowVisible && root.enabled }

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: Theme.line
        visible: root.borderVisible
    }

    // A touch on the panel is not one on what lies behind it.
    MouseArea {
        id: contents

        anchors { fill: parent; margins: root.borderVisible ? 1 : 0 }

        Rectangle {
            anchors { fill: parent; topMargin: topGroup.height / 2 }
            radius: root.cornerRadius
            color: Theme.paper
        }

        Rectangle {
            id: topGroup

            width: parent.width
            height: Theme.px(72)
            radius: root.cornerRadius
            color: Theme.deep

            // Squares the bar's lower corners.
            Rectangle {
                anchors { fill: parent; topMargin: root.cornerRadius }
                color: parent.color
            }

            Label {
                id: titleDisplay

                objectName: "titleDisplay"
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: root.closable ? Theme.px(76) : Theme.margin }
                font { family: Theme.slabFont; bold: true; pixelSize: Theme.px(27) }
                shrinks: true
            }

            Glyph {
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                visible: root.title === ""
                name: "info"
                color: Theme.gold
            }

            FlatButton {
                id: closeButton

                objectName: "closeBtn"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.px(8) }
                icon.source: IconsLib.close
                onClicked: root.closeClicked()
            }
        }

        Item {
            id: contentGroup

            anchors { top: topGroup.bottom; bottom: bottomGroup.top }
            width: parent.width
        }

        Item {
            id: bottomGroup

            anchors.bottom: parent.bottom
            width: parent.width
            height: controlBarGroup.height > 0 ? controlBarGroup.height + Theme.margin : 0

            RowLayout {
                id: controlBarGroup

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.px(12)
            }
        }
    }
}
