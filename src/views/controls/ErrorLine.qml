import QtQuick
import QtQuick.Layouts
import Quillory

Label {
    Layout.fillWidth: true
    leftPadding: Theme.px(6)
    color: Theme.redOnNight
    font.pixelSize: Theme.fontSize2
    wrapMode: Text.Wrap
}
