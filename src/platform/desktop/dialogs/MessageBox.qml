import QtQuick
import QtQuick.Dialogs

MessageDialog {
    required property var dialog
    required property Window over

    parentWindow: over
    title: Qt.application.name
    buttons: MessageDialog.Ok
    onVisibleChanged: if (!visible) dialog.dismiss()
    Component.onCompleted: open()
}
