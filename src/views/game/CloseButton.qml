import QtQuick.Layouts
import Quillory

MainButton {
    objectName: "closeButton"
    Layout.fillWidth: true
    implicitHeight: Theme.touch
    text: Texts.Get("Close")
}
