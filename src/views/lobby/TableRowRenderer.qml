import QtQuick
import Quillory

// A table in the list, with the way to it.
TableCard {
    id: root

    required property TablesView view

    objectName: "tableRow"

    buttons: [
        JoinButton {
            objectName: "joinBtn"
            visible: !root.table.seatsMe
            text: Texts.Get("join")
            onClicked: root.view.onJoin(root.table)
        },
        BlueButton {
            objectName: "rejoinBtn"
            implicitWidth: Theme.px(136)
            implicitHeight: Theme.touch
            visible: root.table.seatsMe
            text: Texts.Get("rejoin")
            onClicked: root.view.onReJoin(root.table)
        }
    ]
}
