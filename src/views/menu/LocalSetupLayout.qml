pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quillory

TitledPage {
    id: root

    required property LocalSetupView view

    title: view.title
    onBackClicked: view.onBack()

    GameOptionsCards {
        Layout.fillWidth: true
        options: root.view.options

        nameRows: Repeater {
            model: root.view.nameCount

            CardRow {
                id: nameRow

                required property int index

                glyph: "person"

                InputField {
                    id: nameInput

                    objectName: root.view.isPassToPlayer ? "playerName" + (nameRow.index + 1) : "playerName"
                    Layout.fillWidth: true
                    leftPadding: 0
                    rightPadding: Theme.px(36)
                    background: null
                    maximumLength: 16
                    inputMethodHints: Qt.ImhNoPredictiveText
                    text: root.view.names[nameRow.index]
                    onTextEdited: root.view.setName(nameRow.index, text)
                    onAccepted: focus = false

                    Glyph {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        name: "edit"
                        color: nameInput.activeFocus ? Theme.amber : Theme.muted
                    }
                }
            }
        }

        sliderRows: SliderRow {
            sliderName: "robotLevel"
            visible: !root.view.isPassToPlayer
            caption: Texts.Get("Robot level")
            to: 2
            value: root.view.robotLevel
            valueText: root.view.robotLevelText
            onMoved: chosen => root.view.robotLevel = chosen
        }
    }

    footer: [
        BlueButton {
            objectName: "resume"
            Layout.fillWidth: true
            text: Texts.Get("RESUME")
            enabled: root.view.canResume
            onClicked: root.view.onResume()
        },
        OrangeButton {
            objectName: "startBtn"
            Layout.fillWidth: true
            text: Texts.Get("START")
            enabled: root.view.canStart
            onClicked: root.view.onStart()
        }
    ]
}
