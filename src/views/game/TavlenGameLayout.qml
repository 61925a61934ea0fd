pragma ComponentBehavior: Bound

import QtQuick
import Quillory

Page {
    id: root

    required property TavlenGameView view
    readonly property GameTable table: view.table
    readonly property int edge: Theme.px(12)

    function place(item: Item): rect { return Qt.rect(item.x, item.y, item.width, item.height) }

    Binding { target: root.table.geometry; property: "playerHolder"; value: root.place(playerHolder) }
    Binding { target: root.table.geometry; property: "cardSpacing"; value: Theme.px(6) }
    Binding { target: root.table.geometry; property: "boardGroup"; value: root.place(boardGroup) }
    Binding { target: root.table.geometry; property: "lettersGroup"; value: root.place(lettersGroup) }
    Binding { target: root.table.geometry; property: "lettersContainer"; value: root.place(lettersContainer) }

    Binding {
        target: root.table.geometry
        property: "repoButton"
        value: Qt.rect(0, actionBar.y, actionBar.x + actionBar.bagWidth, root.height - actionBar.y)
    }

    Background {}

    MouseArea {
        anchors.fill: parent
        onClicked: root.table.panels.onGlobalClick()
    }

    Item {
        id: playerHolder

        readonly property int count: root.table.seats.playerHolder.count

        objectName: "playerHolder"
        x: root.edge
        y: root.edge
        width: parent.width - 2 * root.edge
        height: Theme.px(110)

        Repeater {
            model: root.table.seats.playerHolder

            PlayerViewLayout {
                required property int index

                x: index * root.table.seats.cardPitch
                width: root.table.seats.cardWidth
                height: playerHolder.height
                showsOnlineMark: root.table.match.isOnline
            }
        }
    }

    Label {
        id: status

        objectName: "status"
        anchors {
            top: playerHolder.bottom; bottom: boardGroup.top
            left: parent.left; right: endButton.visible ? endButton.left : parent.right
            leftMargin: root.edge; rightMargin: root.edge
        }
        text: root.table.status.text
        color: Theme.gold
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        shrinks: true
    }

    MainRedButton {
        id: endButton

        objectName: "endButton"
        anchors { right: parent.right; bottom: boardGroup.top; rightMargin: root.edge; bottomMargin: Theme.px(6) }
        height: Theme.px(52)
        visible: root.table.end.endGameButtonVisible
        enabled: root.table.end.canEnd
        text: root.table.end.endButtonText
        onClicked: root.table.end.onEnd()
    }

    BoardArea {
        id: boardGroup

        objectName: "boardGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        // On a longer screen, half of the spare height goes above the board.
        y: Theme.px(185) + Math.round((parent.height - Theme.px(960)) / 2)
        width: Math.min(parent.width, Math.floor(root.table.match.boardScaleFactor * (Theme.px(960) - Theme.px(140))))
        height: width
        table: root.table

        Spinner {
            objectName: "waitingForStart"
            anchors.centerIn: parent
            width: Theme.px(72)
            height: width
            visible: !root.table.match.gameStarted
        }
    }

    Item {
        id: lettersGroup

        anchors { top: boardGroup.bottom; bottom: actionBar.top; left: parent.left; right: parent.right }
    }

    Rectangle {
        anchors { fill: lettersContainer; margins: -Theme.px(6); topMargin: -Theme.px(10); bottomMargin: -Theme.px(10) }
        radius: Theme.px(14)
        color: Theme.well
    }

    ActionBar {
        id: actionBar

        x: root.edge
        y: parent.height - height - Theme.margin
        width: parent.width - 2 * root.edge
        table: root.table
    }

    Item {
        id: lettersContainer

        objectName: "lettersContainer"
        anchors.centerIn: lettersGroup
        width: Theme.px(516)
        height: width / Math.max(7, root.table.match.numTiles)

        Repeater {
            model: root.table.rack.letters

            RackTile { size: lettersContainer.height }
        }
    }

    TouchSurface {
        objectName: "touchSurface"
        anchors { top: boardGroup.top; bottom: lettersGroup.bottom; left: parent.left; right: parent.right }
        gestures: root.table.gestures
    }

    // Balloons make way for the status line, and for each other when the cards are narrow.
    Repeater {
        model: root.table.seats.playerHolder

        BaloonView {
            required property PlayerView item
            required property int index
            readonly property real cardCentre: playerHolder.x + index * root.table.seats.cardPitch + root.table.seats.cardWidth / 2

            objectName: "baloon" + item.player.order
            x: Math.max(root.edge, Math.min(cardCentre - width / 2, root.width - root.edge - width))
            y: (status.text !== "" || endButton.visible ? boardGroup.y - root.edge : status.y)
               + (playerHolder.count > 2 && index % 2 === 1 ? height : 0)
            width: (playerHolder.width - root.edge) / 2
            tailX: cardCentre - x
            speech: item.baloon

            Behavior on y { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }

    BaloonView {
        objectName: "correctWord"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: boardGroup.bottom }
        width: Theme.px(300)
        color: Theme.gold
        speech: root.table.correctWord
    }

    OtherBags {
        x: actionBar.x
        y: lettersGroup.y - height
        visible: root.table.panels.showOtherBags && root.table.match.vowelConsonantBagsEnabled
        table: root.table
    }

    AdditionalMenu {
        x: actionBar.x + actionBar.menuX
        y: actionBar.y - height - root.edge
        visible: root.table.panels.additionalMenuVisible
        view: root.view
    }

    TablePanels {
        anchors.fill: parent
        view: root.view
        cellSize: boardGroup.width / 15
    }

    DraggedTile {
        drag: root.table.drag
        rackSize: lettersContainer.height
        squareSize: root.table.zoom.currentScale * boardGroup.width / 15
    }
}
