import QtQuick
import QtQuick.Layouts
import Quillory

FocusScope {
    id: root

    required property AlertMsg alert

    objectName: "alert"
    anchors.fill: parent

    Keys.onReturnPressed: alert.onButton()
    Keys.onEnterPressed: alert.onButton()
    // Tab would lead to the controls behind the scrim.
    Keys.onTabPressed: event => event.accepted = alert.modal
    Keys.onBacktabPressed: event => event.accepted = alert.modal

    Scrim { visible: root.alert.modal }

    MobilePanelSkin {
        anchors { centerIn: parent; verticalCenterOffset: -Theme.keyboardHeight / 2 }
        width: Math.max(350, 0.8 * Theme.appWidth)
        height: Math.max(130, Math.min(implicitHeight, 0.9 * Theme.appHeight))
        title: root.alert.titleText
        closable: true
        contentHeight: column.implicitHeight + 2 * Theme.margin
        onCloseClicked: root.alert.close()

        Scroller {
            anchors { fill: parent; margins: Theme.margin }
            contentHeight: column.implicitHeight

            ColumnLayout {
                id: column

                width: parent.width
                spacing: Theme.px(12)

                Label {
                    objectName: "contentText"
                    Layout.fillWidth: true
                    text: root.alert.contentText
                    color: Theme.ink
                    wrapMode: Text.Wrap
                }

                InputField {
                    objectName: "inputText"
                    Layout.fillWidth: true
                    visible: root.alert.isInput
                    focus: root.alert.isInput
                    activeFocusOnTab: false
                    onTextEdited: root.alert.inputText = text
                }

                ErrorLine {
                    objectName: "errText"
                    visible: text !== ""
                    text: root.alert.errContentText
                    color: Theme.red
                }
            }
        }

        controlBar: OrangeButton {
            objectName: "alertBtn"
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            text: "OK"
            onClicked: root.alert.onButton()
        }
    }
}
