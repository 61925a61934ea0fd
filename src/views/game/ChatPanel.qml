import QtQuick
import QtQuick.Layouts
import Quillory

TablePanel {
    id: root

    required property Chat chat

    objectName: "chatPanel"
    title: root.chat.title
    contentHeight: Theme.px(440)

    Component.onCompleted: chatInput.forceActiveFocus()

    Scroller {
        id: log

        anchors { fill: parent; topMargin: Theme.px(12); bottomMargin: Theme.px(4) }
        contentHeight: chatHistoryTA.height
        // The latest line is the one to see.
        contentY: Math.max(0, contentHeight - height)

        Label {
            id: chatHistoryTA

            objectName: "chatHistoryTA"
            x: Theme.margin
            width: log.width - 2 * Theme.margin
            text: root.chat.log
            color: Theme.ink
            font.pixelSize: Theme.fontSize2
            lineHeight: 1.25
            wrapMode: Text.Wrap
        }
    }

    Glyph {
        anchors.centerIn: parent
        visible: root.chat.log === ""
        name: "chat"
        size: Theme.px(96)
        color: Theme.line
    }

    controlBar: [
        InputField {
            id: chatInput

            objectName: "chatInput"
            Layout.fillWidth: true
            inputMethodHints: Qt.ImhNone
            text: root.chat.chatInput
            onTextEdited: root.chat.chatInput = text
            onAccepted: root.chat.send()
        },
        OrangeButton {
            objectName: "sendButton"
            implicitWidth: Theme.px(84)
            implicitHeight: chatInput.height
            glyph: "send"
            enabled: root.chat.canSend
            onClicked: root.chat.send()
        }
    ]
}
