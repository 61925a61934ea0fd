import QtQuick
import QtQuick.Layouts
import Quillory

TitledPage {
    id: root

    required property LostPasswordView view

    title: Texts.Get("Forgot password")
    onBackClicked: view.onBack()

    Notice {
        Layout.margins: Theme.px(28)
        glyph: "vpn_key"
        text: Texts.Get("Enter your email and we will send you a new password")
    }

    EmailField {
        focus: true
        text: root.view.email
        onTextEdited: root.view.email = text
        onAccepted: root.view.onSend()
    }

    FieldError {
        objectName: "invalidEmail"
        visible: root.view.invalidEmail
        text: Texts.Get("Invalid Email")
    }

    FieldError {
        objectName: "nonexistingEmail"
        visible: root.view.nonexistingEmail
        text: Texts.Get("No account has this email")
    }

    FieldError {
        objectName: "sendingFailed"
        visible: root.view.sendingFailed
        text: Texts.Get("Connection failed. There is a network problem")
    }

    RowLayout {
        objectName: "successLabel"
        visible: root.view.sent
        spacing: Theme.px(12)

        Picture { Layout.preferredWidth: Theme.px(36); Layout.preferredHeight: Theme.px(36); source: IconsLib.yes }
        Label { Layout.fillWidth: true; text: Texts.Get("The new password is sent"); wrapMode: Text.Wrap }
    }

    footer: [
        MainButton {
            objectName: "loginBtn"
            Layout.fillWidth: true
            text: Texts.Get("GO BACK")
            onClicked: root.view.onBack()
        },
        OrangeButton {
            objectName: "sendBtn"
            Layout.fillWidth: true
            implicitWidth: Theme.px(260)
            glyph: "send"
            text: Texts.Get("Send")
            enabled: root.view.canSend
            onClicked: root.view.onSend()
        }
    ]
}
