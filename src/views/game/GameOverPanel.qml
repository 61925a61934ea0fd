import QtQuick
import QtQuick.Layouts
import Quillory

TablePanel {
    id: root

    required property TavlenGameView view

    objectName: "gameOverPanel"
    title: Texts.Get("GAME OVER")
    closable: false
    contentHeight: podium.y + podium.height + 70 * winnersList.count + 2 * Theme.margin

    Picture {
        id: podium

        y: Theme.margin
        width: parent.width
        height: Theme.px(150)
        source: Theme.picture("images/table/podium")
    }

    WinnersList {
        id: winnersList

        anchors { fill: parent; topMargin: podium.y + podium.height + Theme.margin; bottomMargin: Theme.margin }
        places: root.view.table.end.winners // qmllint disable type
    }

    controlBar: OrangeButton {
        objectName: "lobbyButton"
        Layout.fillWidth: true
        text: root.view.table.end.lobbyButtonText
        onClicked: root.view.onLobbyClick()
    }
}
