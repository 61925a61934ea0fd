import QtQuick
import QtQuick.Layouts
import Quillory

TitledPage {
    id: root

    required property RegisterLobbyView view

    title: Texts.Get("Register")
    onBackClicked: view.onBack()
    Keys.onReturnPressed: view.onRegister()
    Keys.onEnterPressed: view.onRegister()

    InputField {
        objectName: "username"
        Layout.fillWidth: true
        glyph: "person"
        placeholderText: Texts.Get("Username")
        focus: true
        text: root.view.username
        onTextEdited: root.view.username = text
    }

    FieldError {
        objectName: "invalidUsername"
        visible: root.view.invalidUsername
        text: root.view.invalidUsernameMessage
    }

    FieldError {
        objectName: "invalidUsernameText"
        visible: root.view.invalidUsernameText
        text: Texts.Get("usernameRule")
    }

    FieldError {
        objectName: "takenUsername"
        visible: root.view.takenUsername
        text: Texts.Get("Username is taken")
    }

    PasswordField {
        objectName: "password"
        Layout.fillWidth: true
        placeholderText: Texts.Get("password")
        text: root.view.password
        onTextEdited: root.view.password = text
    }

    FieldError {
        objectName: "shortLongPassword"
        visible: root.view.shortLongPassword
        text: Texts.Get("Enter between 5 and 16 symbols")
    }

    PasswordField {
        objectName: "password2"
        Layout.fillWidth: true
        glyph: "repeat"
        placeholderText: Texts.Get("password")
        text: root.view.password2
        onTextEdited: root.view.password2 = text
    }

    FieldError {
        objectName: "invalidPassword"
        visible: root.view.invalidPassword
        text: Texts.Get("Password do not match")
    }

    EmailField {
        text: root.view.email
        onTextEdited: root.view.email = text
    }

    FieldError {
        objectName: "invalidEmail"
        visible: root.view.invalidEmail
        text: Texts.Get("Invalid Email")
    }

    FieldError {
        objectName: "takenEmail"
        visible: root.view.takenEmail
        text: Texts.Get("Email is taken")
    }

    AgreementRow {
        boxName: "terms"
        text: Texts.Get("I accept")
        linkText: Texts.Get("terms of use")
        onToggled: root.view.terms = checked
        onLinkClicked: root.view.onTerms()
    }

    FieldError {
        objectName: "invalidTerms"
        Layout.topMargin: -Theme.px(28)
        Layout.bottomMargin: Theme.px(4)
        leftPadding: Theme.touch
        visible: root.view.invalidTerms
        text: Texts.Get("Accept terms")
    }

    AgreementRow {
        Layout.topMargin: -Theme.px(8)
        boxName: "consent"
        text: Texts.Get("I give consent to store my data, defined in")
        linkText: Texts.Get("privacy policy")
        onToggled: root.view.consent = checked
        onLinkClicked: root.view.onPrivacyPolicy()
    }

    FieldError {
        objectName: "invalidConsent"
        leftPadding: Theme.touch
        visible: root.view.invalidConsent
        text: Texts.Get("We need your consent")
    }

    errorLine: ErrorLine {
        objectName: "registerFailed"
        visible: root.view.registerFailed
        text: Texts.Get("Connection failed. There is a network problem")
    }

    footer: [
        MainButton {
            objectName: "loginBtn"
            Layout.fillWidth: true
            text: Texts.Get("GO BACK")
            onClicked: root.view.onBack()
        },
        OrangeButton {
            objectName: "register"
            Layout.fillWidth: true
            implicitWidth: Theme.px(260)
            text: Texts.Get("REGISTER")
            onClicked: root.view.onRegister()
        }
    ]
}
