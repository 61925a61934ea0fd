// Qt 6.4 cannot give a Loader a bound component, and qmllint then distrusts the outer ids.
// qmllint disable unqualified

import QtQuick
import QtQuick.Layouts
import Quillory

// A row that shows one choice, and opens the list of all when tapped.
Item {
    id: root

    required property var choices
    property int currentIndex
    property alias glyph: row.glyph
    property alias caption: row.caption

    signal chosen(int index)

    width: parent.width
    height: row.height

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.sand
        visible: tap.pressed
    }

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.line
        visible: root.y > 0
    }

    CardRow {
        id: row

        opacity: enabled ? 1 : 0.5

        Label {
            Layout.fillWidth: row.caption === ""
            text: root.choices[root.currentIndex]
            color: row.caption === "" ? Theme.ink : Theme.muted
        }

        Glyph { name: "expand_more"; color: Theme.muted }
    }

    MouseArea {
        id: tap

        anchors.fill: parent
        onClicked: list.active = true
    }

    Loader {
        id: list

        parent: Theme.overlay
        anchors.fill: parent
        active: false
        visible: root.enabled

        sourceComponent: ChoiceList {
            choices: root.choices
            currentIndex: root.currentIndex
            onDismissed: list.active = false
            onChosen: index => {
                root.chosen(index)
                list.active = false
            }
        }
    }
}
