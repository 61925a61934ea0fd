import QtMultimedia
import QtQuick

Window {
    id: root

    required property var dialog
    required property Window over
    // Where the picture is saved.
    required property string target

    function shoot() {
        if (still.readyForCapture)
            still.captureToFile(target)
    }

    title: Qt.application.name
    width: 640
    height: 480
    color: "black"
    flags: Qt.Dialog
    modality: Qt.WindowModal
    transientParent: over
    visible: true
    onClosing: dialog.dismiss()

    CaptureSession {
        videoOutput: preview

        camera: Camera {
            active: true
            onErrorOccurred: root.dialog.dismiss()
        }

        imageCapture: ImageCapture {
            id: still

            onImageSaved: (request, path) => root.dialog.choose(path)
            onErrorOccurred: root.dialog.dismiss()
        }
    }

    VideoOutput {
        id: preview

        anchors.fill: parent
        focus: true
        Keys.onSpacePressed: root.shoot()
        Keys.onReturnPressed: root.shoot()
        Keys.onEscapePressed: root.dialog.dismiss()
    }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 24 }
        width: 72
        height: width
        radius: width / 2
        color: shutter.pressed ? "silver" : "white"
        border { color: "gray"; width: 5 }
        opacity: still.readyForCapture ? 1 : 0.4

        MouseArea { id: shutter; anchors.fill: parent; onClicked: root.shoot() }
    }
}
