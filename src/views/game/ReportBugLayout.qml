import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillory

TitledPage {
    id: root

    required property ReportBugView report

    objectName: "bugReport"
    title: Texts.Get("REPORT BUG")
    hasBack: false

    Component.onCompleted: words.forceActiveFocus()

    // Keeps touches from the table below.
    Scrim {
        parent: root
        z: -1
    }

    T.TextArea {
        id: words

        objectName: "bugText"
        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.px(320), contentHeight + 2 * padding)
        padding: Theme.margin
        readOnly: root.report.isSending
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        selectByMouse: true
        font { family: Theme.textFont; pixelSize: Theme.fontSize }
        color: Theme.ink
        selectionColor: Theme.amber
        selectedTextColor: Theme.ink

        background: Rectangle {
            radius: 10
            color: Theme.paper
        }
    }

    footer: [
        MainButton {
            objectName: "bugBackButton"
            Layout.fillWidth: true
            text: Texts.Get("Cancel")
            enabled: !root.report.isSending
            onClicked: root.report.onBack()
        },
        OrangeButton {
            objectName: "bugSendButton"
            Layout.fillWidth: true
            text: Texts.Get("Send")
            enabled: !root.report.isSending
            onClicked: root.report.onSend(words.text)
        }
    ]
}
