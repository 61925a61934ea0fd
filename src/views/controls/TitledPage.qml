import QtQuick
import QtQuick.Layouts
import Quillory

// A screen with a title bar, a scrolling column and a row of buttons at its foot.
Page {
    id: root

    default property alias content: column.data
    property alias title: titleLabel.text
    property alias titleName: titleLabel.objectName
    property alias hasBack: backBtn.visible
    // Controls at the right end of the title bar.
    property alias actions: actionRow.data
    // What fills the column's place instead, such as a list that scrolls by itself.
    property alias body: bodyArea.data
    // Stays in sight above the buttons.
    property alias errorLine: errorColumn.data
    property alias footer: footerRow.data

    signal backClicked

    Background {}

    Rectangle {
        id: bar

        width: parent.width
        height: Theme.px(84)
        color: Qt.alpha(Theme.night, 0.7)

        RowLayout {
            id: actionRow

            anchors { fill: parent; leftMargin: root.hasBack ? Theme.px(8) : Theme.margin; rightMargin: Theme.px(8) }
            spacing: Theme.px(4)

            FlatButton {
                id: backBtn

                objectName: "backBtn"
                icon.source: IconsLib.backIcon
                onClicked: root.backClicked()
            }

            Label {
                id: titleLabel

                objectName: "titleLabel"
                Layout.fillWidth: true
                font { family: Theme.slabFont; bold: true; pixelSize: Theme.px(28) }
                shrinks: true
            }
        }
    }

    Scroller {
        id: scroller

        objectName: "scroller"
        anchors { top: bar.bottom; bottom: errorColumn.top; bottomMargin: footerRow.height > 0 ? Theme.px(12) : 0 }
        width: parent.width
        contentHeight: column.height + Theme.margin + Theme.px(8)

        ColumnLayout {
            id: column

            x: Theme.margin
            y: Theme.margin
            width: root.width - 2 * Theme.margin
            spacing: Theme.gap
        }
    }

    Item { id: bodyArea; anchors.fill: scroller }

    ColumnLayout {
        id: errorColumn

        anchors { left: footerRow.left; right: footerRow.right; bottom: footerRow.top; bottomMargin: height > 0 ? Theme.px(12) : 0 }
    }

    RowLayout {
        id: footerRow

        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            margins: Theme.margin
            bottomMargin: (height > 0 ? Theme.px(28) : 0) + Theme.keyboardHeight
        }
        spacing: Theme.px(12)
    }
}
