import QtQuick
import QtQuick.Layouts
import Quillory

TitledPage {
    id: root

    required property NewTableView view

    title: Texts.Get("Multiplayer Table")
    onBackClicked: view.onBack()

    GameOptionsCards { Layout.fillWidth: true; options: root.view.options }

    Card {
        Layout.fillWidth: true

        CardRow {
            caption: Texts.Get("password")

            MyToggleSwitchSkin {
                objectName: "passwordToggle"
                checked: root.view.usesPassword
                onToggled: root.view.onPasswordToggled(checked)
            }
        }

        CardRow {
            visible: root.view.usesPassword

            PasswordField {
                objectName: "password"
                Layout.fillWidth: true
                Layout.leftMargin: -Theme.margin
                background: null
                placeholderText: Texts.Get("Enter room password")
                text: root.view.password
                onTextEdited: root.view.password = text
                onVisibleChanged: focus = visible
            }
        }
    }

    errorLine: ErrorLine {
        objectName: "createError"
        visible: root.view.showsError
        text: root.view.errorText
    }

    footer: OrangeButton {
        objectName: "createBtn"
        Layout.fillWidth: true
        text: Texts.Get("CREATE")
        enabled: root.view.canCreate
        onClicked: root.view.onCreate()
    }
}
