import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillory

// A box to tick, with words that end in a link to what is being agreed to.
RowLayout {
    id: root

    property alias boxName: box.objectName
    property alias checked: box.checked
    property alias text: words.text
    property alias linkText: link.text

    signal toggled
    signal linkClicked

    spacing: 0

    T.CheckBox {
        id: box

        implicitWidth: Theme.touch
        implicitHeight: Theme.touch
        focusPolicy: Qt.TabFocus
        onToggled: root.toggled()

        indicator: Glyph {
            anchors.centerIn: parent
            name: box.checked ? "check_box" : "check_box_outline_blank"
            size: Theme.px(box.down ? 36 : 40)
            color: box.checked || box.visualFocus ? Theme.amber : Theme.mist
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: flow.height

        Flow {
            id: flow

            width: parent.width
            spacing: Theme.px(5)

            Label {
                id: words

                width: Math.min(Math.ceil(natural.advanceWidth) + 1, flow.width)
                font.pixelSize: Theme.fontSize2
                wrapMode: Text.Wrap

                TextMetrics { id: natural; text: words.text; font: words.font }

                MouseArea {
                    anchors.fill: parent
                    onClicked: { box.toggle(); root.toggled() }
                }
            }

            TextLink {
                id: link

                objectName: root.boxName + "Link"
                height: implicitContentHeight
                color: Theme.gold
                font.pixelSize: Theme.fontSize2
                onClicked: root.linkClicked()
            }
        }
    }
}
