import QtQuick
import QtQuick.Layouts
import Quillory

ListRow {
    id: root

    required property HistoryRow item

    objectName: "historyRow"

    Label {
        Layout.preferredWidth: Theme.px(116)
        Layout.fillHeight: true
        text: root.item.username
        color: Theme.muted
        font.pixelSize: Theme.fontSize2
        wrapMode: Text.Wrap
        shrinks: true
    }

    Label {
        Layout.fillWidth: true
        text: root.item.moveText
        color: Theme.ink
        font.weight: Font.Medium
        shrinks: true
    }

    FlatButton {
        objectName: "infoButton"
        visible: root.item.hasInfo
        enabled: root.item.infoEnabled
        glyph: "info"
        color: Theme.blue
        onClicked: root.item.onInfoClick()
    }
}
