// Where the desktop lends no dialog, Qt's own crashes without this module. Importing it here turns
// that into a plain error.
import Qt.labs.folderlistmodel
import QtQuick
import QtQuick.Dialogs

FileDialog {
    required property var dialog
    required property Window over

    parentWindow: over
    nameFilters: ["JPEG, PNG (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"]
    onAccepted: dialog.choose(selectedFile)
    onRejected: dialog.dismiss()
    Component.onCompleted: open()
}
