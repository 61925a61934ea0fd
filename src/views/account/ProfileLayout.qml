import QtQuick
import QtQuick.Layouts
import Quillory

TitledPage {
    id: root

    required property ProfileView view

    title: Texts.Get("Profile")
    onBackClicked: view.onBack()

    actions: FlatButton {
        objectName: "statsIcon"
        icon.source: IconsLib.statsIcon
        onClicked: root.view.onStats()
    }

    Section { Layout.fillWidth: true; label: Texts.Get("PROFILE PICTURE") }

    RowLayout {
        spacing: Theme.px(24)

        AvatarImageSkin {
            objectName: "plrAvatar"
            Layout.leftMargin: Theme.px(8)
            implicitWidth: Theme.px(140)
            address: root.view.avatar

            Rectangle {
                objectName: "uploading"
                anchors.fill: parent
                radius: width / 2
                color: Theme.scrim
                visible: root.view.isUploading

                Spinner { anchors.centerIn: parent; implicitWidth: Theme.px(56) }
            }
        }

        ColumnLayout {
            spacing: Theme.px(12)

            BlueButton {
                objectName: "chooseBtn"
                Layout.fillWidth: true
                implicitHeight: Theme.touch
                glyph: "photo_library"
                text: Texts.Get("CHOOSE NEW")
                onClicked: root.view.onUploadNew()
            }

            BlueButton {
                objectName: "takeBtn"
                Layout.fillWidth: true
                implicitHeight: Theme.touch
                glyph: "photo_camera"
                text: Texts.Get("TAKE NEW")
                enabled: root.view.hasCamera
                onClicked: root.view.onCaptureNew()
            }
        }
    }

    Section { Layout.fillWidth: true; Layout.topMargin: Theme.px(8); label: Texts.Get("About me") }

    InputField {
        objectName: "nameTI"
        Layout.fillWidth: true
        glyph: "person"
        placeholderText: Texts.Get("First Name")
        inputMethodHints: Qt.ImhNone
        text: root.view.firstName
        onTextEdited: root.view.firstName = text
    }

    InputField {
        objectName: "familyTI"
        Layout.fillWidth: true
        glyph: "people"
        placeholderText: Texts.Get("Last Name")
        inputMethodHints: Qt.ImhNone
        text: root.view.lastName
        onTextEdited: root.view.lastName = text
    }

    Card {
        Layout.fillWidth: true

        CardRow {
            glyph: "wc"
            caption: Texts.Get("Sex")

            SexToggleSwitchSkin {
                objectName: "sexToggle"
                checked: root.view.isMale
                onToggled: root.view.onSexToggled(checked)
            }
        }
    }

    OrangeButton {
        objectName: "saveBtn"
        Layout.fillWidth: true
        implicitHeight: Theme.touch
        text: Texts.Get("SAVE")
        onClicked: root.view.onAboutSave()
    }

    Section { Layout.fillWidth: true; Layout.topMargin: Theme.px(8); label: Texts.Get("CHANGE PASSWORD") }

    PasswordField {
        objectName: "oldPassword"
        Layout.fillWidth: true
        glyph: "lock_open"
        placeholderText: Texts.Get("Old password")
        text: root.view.oldPassword
        onTextEdited: root.view.oldPassword = text
    }

    FieldError {
        objectName: "wrongOldPassword"
        visible: root.view.wrongOldPassword
        text: Texts.Get("Wrong password")
    }

    PasswordField {
        objectName: "password"
        Layout.fillWidth: true
        placeholderText: Texts.Get("New password")
        text: root.view.password
        onTextEdited: root.view.password = text
    }

    FieldError {
        objectName: "shortLongPassword"
        visible: root.view.shortLongPassword
        text: Texts.Get("Enter at least 5 symbols")
    }

    PasswordField {
        objectName: "password2"
        Layout.fillWidth: true
        glyph: "repeat"
        placeholderText: Texts.Get("New password")
        text: root.view.password2
        onTextEdited: root.view.password2 = text
    }

    FieldError {
        objectName: "invalidPassword"
        visible: root.view.invalidPassword
        text: Texts.Get("Password do not match")
    }

    BlueButton {
        objectName: "changePassBtn"
        Layout.fillWidth: true
        implicitHeight: Theme.touch
        text: Texts.Get("CHANGE")
        enabled: root.view.changePassEnabled
        onClicked: root.view.onPasswordSave()
    }

    Section { Layout.fillWidth: true; Layout.topMargin: Theme.px(8); label: Texts.Get("STATS") }

    MainButton {
        objectName: "statsBtn"
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gap
        implicitHeight: Theme.touch
        icon.source: IconsLib.statsIcon
        text: Texts.Get("SHOW")
        onClicked: root.view.onStats()
    }
}
