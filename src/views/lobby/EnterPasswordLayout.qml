import QtQuick
import QtQuick.Layouts
import Quillory

TitledPage {
    id: root

    required property EnterPasswordView view

    title: Texts.Get("Enter room password")
    onBackClicked: view.onBack()

    TableCard { Layout.fillWidth: true; table: root.view.table }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        leftPadding: Theme.px(6)
        text: Texts.Get("enterPasswordToJoin")
        wrapMode: Text.Wrap
    }

    PasswordField {
        objectName: "passwd"
        Layout.fillWidth: true
        placeholderText: Texts.Get("password")
        focus: true
        text: root.view.password
        onTextEdited: root.view.password = text
        onAccepted: root.view.onJoin()
    }

    FieldError {
        objectName: "errorJoining"
        visible: root.view.showsError
        text: root.view.errorText
    }

    footer: [
        MainButton {
            objectName: "cancelBtn"
            Layout.fillWidth: true
            text: Texts.Get("Cancel")
            onClicked: root.view.onBack()
        },
        OrangeButton {
            objectName: "joinBtn"
            Layout.fillWidth: true
            text: Texts.Get("join")
            enabled: root.view.canJoin
            onClicked: root.view.onJoin()
        }
    ]
}
