import QtQuick
import QtQuick.Layouts
import Quillory

Page {
    id: root

    required property LoginLobbyView view

    Keys.onReturnPressed: view.onLogin()
    Keys.onEnterPressed: view.onLogin()

    Background {}

    Scroller {
        anchors { fill: parent; bottomMargin: Theme.keyboardHeight }
        contentHeight: column.y + column.height + Theme.margin

        ColumnLayout {
            id: column

            // The logo gives way when there are more ways in than usual.
            readonly property bool isCrowded: root.view.social.offersGoogle && root.view.social.offersApple

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.px(isCrowded ? 84 : 120)
            width: Theme.px(444)
            spacing: Theme.gap

            Logo {
                Layout.preferredWidth: column.width
                Layout.preferredHeight: 0.17 * column.width
                Layout.bottomMargin: Theme.px(column.isCrowded ? 4 : 56)
            }

            // Hidden, the button keeps its room.
            Item {
                Layout.fillWidth: true
                implicitHeight: loginRegisterBtn.implicitHeight

                OrangeButton {
                    id: loginRegisterBtn

                    objectName: "loginRegisterBtn"
                    anchors.fill: parent
                    visible: !root.view.formRevealed
                    text: Texts.Get("Login / Register")
                    onClicked: root.view.onLoginRegister()
                }
            }

            ColumnLayout {
                objectName: "loginRegisterGroup"
                visible: root.view.formRevealed
                spacing: Theme.gap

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
                    text: Texts.Get("Enter at least 4 symbols")
                }

                PasswordField {
                    objectName: "password"
                    Layout.fillWidth: true
                    placeholderText: Texts.Get("password")
                    text: root.view.password
                    onTextEdited: root.view.password = text
                }

                FieldError {
                    objectName: "invalidPassword"
                    visible: root.view.invalidPassword
                    text: Texts.Get("Enter at least 5 symbols")
                }

                OrangeButton {
                    objectName: "loginBtn"
                    Layout.fillWidth: true
                    text: Texts.Get("LOGIN")
                    onClicked: root.view.onLogin()
                }

                BlueButton {
                    objectName: "registerBtn"
                    Layout.fillWidth: true
                    text: Texts.Get("Register")
                    onClicked: root.view.onRegister()
                }

                TextLink {
                    objectName: "forgotLink"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: -Theme.px(8)
                    text: Texts.Get("Forgot password")
                    onClicked: root.view.onForgotPassword()
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.px(column.isCrowded ? 0 : 16)
                implicitHeight: 1
                color: Qt.alpha(Theme.mist, 0.25)
            }

            GeneralButton {
                objectName: "guestBtn"
                Layout.fillWidth: true
                glyph: "person_outline"
                text: Texts.Get("Enter as Guest")
                enabled: root.view.guestEnabled
                onClicked: root.view.onGuestLogin()
            }

            GoogleButton {
                objectName: "googleBtn"
                Layout.fillWidth: true
                visible: root.view.social.offersGoogle
                text: Texts.Get("Sign in with Google")
                enabled: root.view.social.googleEnabled
                onClicked: root.view.social.onGoogle()
            }

            AppleButton {
                objectName: "appleBtn"
                Layout.fillWidth: true
                visible: root.view.social.offersApple
                text: Texts.Get("Sign in with Apple")
                enabled: root.view.social.appleEnabled
                onClicked: root.view.social.onApple()
            }
        }
    }

    CornerBackButton { onClicked: root.view.onBack() }
}
