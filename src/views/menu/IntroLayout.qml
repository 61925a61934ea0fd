// Qt 6.4 cannot give a Loader a bound component, and qmllint then distrusts the outer ids.
// qmllint disable unqualified

import QtQuick
import Quillory

Page {
    id: root

    required property IntroView view

    // A change of state cuts a running fade short.
    state: view.skipped ? "skipped" : view.animationOver ? "ended" : ""

    states: [
        State {
            name: "ended"

            PropertyChanges { target: anim; opacity: 0 }
            PropertyChanges { target: bg; opacity: 1 }
        },
        State { name: "skipped"; extend: "ended" }
    ]

    transitions: Transition {
        to: "ended"

        NumberAnimation { property: "opacity"; duration: 600; easing.type: Easing.InOutQuad }
    }

    Background { id: bg; objectName: "bg"; opacity: 0 }

    MouseArea {
        id: anim

        objectName: "anim"
        anchors.fill: parent
        visible: !root.view.skipped
        onClicked: root.view.onSkipIntro()

        Loader {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.px(48) }
            scale: 2.2 * Theme.unit
            transformOrigin: Item.Bottom
            active: anim.visible
            sourceComponent: VBoxQEV {}
        }
    }

    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.px(100)
    }

    Column {
        id: langButtons

        objectName: "langButtons"
        anchors { centerIn: parent; verticalCenterOffset: Theme.px(84) }
        spacing: Theme.gap
        // The buttons stand there, transparent, from the start: a tap on one before they are offered
        // must not reach the animation underneath.
        opacity: 0
        state: !root.view.offersLanguages ? "" : root.view.skipped ? "atOnce" : "fading"

        states: [
            State {
                name: "fading"

                PropertyChanges { target: langButtons; opacity: 1 }
            },
            State { name: "atOnce"; extend: "fading" }
        ]

        transitions: Transition {
            to: "fading"

            NumberAnimation { property: "opacity"; duration: 600; easing.type: Easing.InOutQuad }
        }

        Repeater {
            model: root.view.languages

            GeneralButton {
                required property var modelData

                objectName: "lang_" + modelData.code
                width: Theme.px(380)
                text: modelData.name
                onClicked: root.view.onLangSelected(modelData.code)
            }
        }
    }
}
