import QtQuick
import Quillory

Rectangle {
    anchors.fill: parent
    color: Theme.night

    Image {
        anchors.fill: parent
        source: Theme.picture("images/bg2")
    }
}
