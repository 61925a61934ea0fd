pragma ComponentBehavior: Bound

import QtQuick
import Quillory

// The window. Everything is laid out at the layout size and scaled as a whole.
Window {
    id: root

    required property ScreenNavigator navigator

    title: "Quillory"
    color: Theme.night
    minimumWidth: 270
    minimumHeight: 480
    contentOrientation: Qt.PortraitOrientation

    Component.onCompleted: {
        navigator.stage = stage
        Theme.overlay = overlay
    }

    FocusScope {
        id: frame

        objectName: "frame"
        anchors.centerIn: parent
        width: Theme.appWidth
        height: Theme.appHeight
        scale: Math.min(root.width / width, root.height / height)
        clip: true
        focus: true

        Keys.onEscapePressed: event => event.accepted = root.navigator.goBack()
        Keys.onBackPressed: event => event.accepted = root.navigator.goBack()

        FocusScope {
            id: stage

            anchors.fill: parent
            focus: root.navigator.alerts.count === 0
        }

        Item {
            id: overlay

            anchors.fill: parent
        }

        Repeater {
            model: root.navigator.alerts

            AlertMsgLayout {
                required property AlertMsg item
                required property int index

                alert: item
                focus: index === root.navigator.alerts.count - 1
            }
        }

        Rectangle {
            objectName: "busyIndicator"
            anchors { top: parent.top; right: parent.right; margins: Theme.px(12) }
            width: Theme.px(56)
            height: width
            radius: width / 2
            color: Theme.scrim
            visible: Platform.busy

            Spinner { anchors.centerIn: parent }
        }
    }

    ParallelAnimation {
        id: slide

        property Item from
        property Item to
        property int side

        NumberAnimation {
            target: slide.from
            property: "x"
            to: -slide.side * stage.width
            duration: root.navigator.slideMs
            easing.type: Easing.OutCubic
        }

        NumberAnimation {
            target: slide.to
            property: "x"
            from: slide.side * stage.width
            to: 0
            duration: root.navigator.slideMs
            easing.type: Easing.OutCubic
        }
    }

    Connections {
        target: root.navigator

        function onSlideStarted(from: Item, to: Item, side: int) {
            slide.from = from
            slide.to = to
            slide.side = side
            slide.start()
        }

        function onSlideEnded() { slide.complete() }
    }

    Binding {
        target: Theme
        property: "scale"
        value: frame.scale
    }
}
