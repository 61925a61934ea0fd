import QtQuick
import Quillory

// A player's picture in a ring. The default picture shows until it has loaded, or if it does not.
Rectangle {
    id: root

    property alias address: imageDisplay.address
    property alias fallback: imageDisplay.fallback
    readonly property alias status: imageDisplay.status

    implicitWidth: Theme.touch
    implicitHeight: implicitWidth
    radius: width / 2
    color: Theme.cell
    // Dimmed as one picture, or what lies under the picture would show through it.
    opacity: enabled ? 1 : 0.5
    layer {
        enabled: !enabled
        textureSize { width: root.width * Theme.scale; height: root.height * Theme.scale }
    }

    WebPicture {
        id: imageDisplay

        anchors.fill: parent
        radius: root.radius
        fallback: Theme.picture("images/defaultAvatarBig")
    }

    Spinner {
        objectName: "progressIndicator"
        anchors { fill: parent; margins: root.width / 5 }
        visible: imageDisplay.status === WebPicture.Loading
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border { color: Qt.alpha(Theme.mist, 0.25); width: 1 }
    }
}
