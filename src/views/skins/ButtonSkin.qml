import QtQuick
import QtQuick.Templates as T
import Quillory

// What the thirteen button skins share: a face for each state, and on it a symbol and a label.
T.AbstractButton {
    id: root

    // Faces in assets/images/buttons/. A skin without a disabled face shows its label alone.
    required property string upPicture
    required property string downPicture
    property string disabledPicture: "mainDisabled"
    readonly property string picture: !enabled ? disabledPicture : down ? downPicture : upPicture

    property color textColor: "white"
    property color disabledTextColor: Qt.alpha(Theme.mist, 0.6)
    property int fontSize: Theme.fontSize
    // A symbol of the icon font, in the colour of the label.
    property string glyph
    property url shownIcon: icon.source
    property int iconSize: Theme.px(32)
    // Disabled, a picture takes the colour of the label, as a symbol of the icon font does, since
    // its own colours may vanish on the disabled face. Some skins show it as it is.
    property bool tintsDisabledIcon: true
    property string secondText

    implicitWidth: Theme.px(160)
    implicitHeight: Theme.px(secondText === "" ? 76 : 108)
    focusPolicy: Qt.TabFocus

    background: Item {
        NineSlice {
            objectName: "face"
            source: root.picture === "" ? "" : Theme.picture("images/buttons/" + root.picture)
            slice: 64
            overhang: 16
        }

        Rectangle {
            anchors { fill: parent; margins: -3 }
            radius: Theme.px(18)
            color: "transparent"
            border { color: Theme.paper; width: 2 }
            visible: root.visualFocus
        }
    }

    Row {
        id: row

        readonly property color color: root.enabled ? root.textColor : root.disabledTextColor
        readonly property real labelRoom: root.width - Theme.px(24) - (symbol.visible ? symbol.width + spacing : 0)

        anchors { centerIn: parent; verticalCenterOffset: Theme.px(root.down ? 2 : root.enabled ? -2 : 0) }
        spacing: Theme.px(root.secondText === "" ? 10 : 18)

        Item {
            id: symbol

            objectName: "symbol"
            anchors.verticalCenter: parent.verticalCenter
            width: root.iconSize
            height: width
            visible: root.glyph !== "" || iconDisplay.status === Image.Ready

            Glyph { name: root.glyph; size: root.iconSize; color: row.color }

            Picture {
                id: iconDisplay

                objectName: "iconDisplay"
                anchors.fill: parent
                source: root.shownIcon
                visible: !silhouette.visible
            }

            Silhouette {
                id: silhouette

                objectName: "disabledIcon"
                anchors.fill: parent
                source: root.shownIcon
                color: row.color
                visible: !root.enabled && root.tintsDisabledIcon
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.text !== ""

            Line {
                objectName: "labelDisplay"
                text: root.text
                room: row.labelRoom
                color: row.color
                font { bold: true; pixelSize: root.fontSize }
            }

            Line {
                visible: text !== ""
                text: root.secondText
                room: row.labelRoom
                color: row.color
                font.pixelSize: Theme.fontSize2
            }
        }
    }

    // As wide as its text, up to the room that there is.
    component Line: Label {
        id: line

        property real room

        width: Math.min(Math.ceil(natural.advanceWidth) + 1, room)
        shrinks: true

        TextMetrics { id: natural; text: line.text; font: line.font }
    }
}
