pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quillory

TitledPage {
    id: root

    required property TablesView view

    title: Texts.Get("Available Tables")
    onBackClicked: view.onBack()

    body: [
        ListView {
            id: list

            objectName: "tablesList"
            anchors.fill: parent
            topMargin: Theme.margin
            bottomMargin: Theme.px(8)
            spacing: Theme.gap
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: root.view.tablesCollection

            delegate: Item {
                id: place

                required property tableRow table

                width: list.width
                height: row.height

                TableRowRenderer {
                    id: row

                    x: Theme.margin
                    width: list.width - 2 * x
                    table: place.table
                    view: root.view
                }
            }

            ScrollHint { area: list }
        },
        Notice {
            objectName: "loadingTables"
            anchors.centerIn: parent
            visible: root.view.isLoading
            busy: true
        },
        Notice {
            objectName: "noRoomsVbox"
            anchors.centerIn: parent
            width: Theme.px(420)
            visible: root.view.hasNoRooms
            glyph: "event_seat"
            text: Texts.Get("There is no free rooms. Please wait or create a new room")
        }
    ]

    errorLine: ErrorLine {
        objectName: "errorJoining"
        visible: root.view.showsError
        text: root.view.errorText
    }

    footer: [
        MainButton {
            objectName: "lobbyBtn"
            implicitWidth: Theme.px(84)
            glyph: "home"
            onClicked: root.view.onBack()
        },
        OrangeButton {
            objectName: "newTableBtn"
            Layout.fillWidth: true
            glyph: "add"
            text: Texts.Get("NEW TABLE")
            onClicked: root.view.onNewTable()
        }
    ]
}
