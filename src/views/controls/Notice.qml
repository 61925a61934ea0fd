import QtQuick
import QtQuick.Layouts
import Quillory

// A large symbol above a few words: an empty list, a wait, or what a screen is for.
ColumnLayout {
    id: root

    property alias glyph: symbol.name
    property alias text: words.text
    // A spinner takes the symbol's place.
    property bool busy: false

    spacing: Theme.gap

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Theme.px(112)
        implicitHeight: implicitWidth
        radius: width / 2
        color: Qt.alpha(Theme.mist, 0.12)

        Glyph { id: symbol; anchors.centerIn: parent; size: Theme.px(60); color: Theme.gold; visible: !root.busy }
        Spinner { anchors.centerIn: parent; implicitWidth: Theme.px(56); visible: root.busy }
    }

    Label {
        id: words

        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
