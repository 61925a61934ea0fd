import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillory

TitledPage {
    id: root

    required property LoggedLobbyView view

    title: Texts.Get("Lobby")
    titleName: "lobbyTitle"
    hasBack: false

    actions: FlatButton {
        objectName: "logoutBtn"
        glyph: "logout"
        onClicked: root.view.logout()
    }

    T.AbstractButton {
        id: profile

        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.px(28)
        implicitWidth: Theme.px(176)
        implicitHeight: implicitWidth
        focusPolicy: Qt.TabFocus
        scale: down ? 0.96 : 1
        onClicked: root.view.onProfileClick()

        background: Rectangle {
            radius: width / 2
            color: "transparent"
            border { color: profile.visualFocus ? Theme.paper : Theme.amber; width: Theme.px(3) }
        }

        AvatarImageSkin {
            objectName: "plrAvatar"
            anchors { fill: parent; margins: Theme.px(8) }
            address: root.view.avatar
            fallback: IconsLib.avatarIcon
        }

        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom }
            width: Theme.px(52)
            height: width
            radius: width / 2
            color: Theme.paper
            visible: !root.view.isGuest

            Glyph { anchors.centerIn: parent; name: "edit"; size: Theme.px(28); color: Theme.ink }
        }
    }

    Label {
        objectName: "titleLabel"
        Layout.fillWidth: true
        text: root.view.nickname
        font { family: Theme.slabFont; bold: true; pixelSize: Theme.px(38) }
        horizontalAlignment: Text.AlignHCenter
        shrinks: true
    }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: balance.width + 2 * Theme.margin
        implicitHeight: Theme.px(52)
        radius: height / 2
        color: Qt.alpha(Theme.well, 0.6)

        Row {
            id: balance

            anchors.centerIn: parent
            spacing: Theme.px(10)

            Picture { width: Theme.px(34); height: width; source: IconsLib.coins }

            Label {
                objectName: "coins"
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.coins
                color: Theme.gold
                font { family: Theme.slabFont; bold: true }
            }
        }
    }

    ShowTablesButton {
        objectName: "showRoomsBtn"
        Layout.fillWidth: true
        Layout.margins: Theme.px(28)
        Layout.topMargin: Theme.px(48)
        Layout.bottomMargin: Theme.px(6)
        enabled: root.view.isConnected
        onClicked: root.view.onShowRooms()
    }

    NewTableButton {
        objectName: "newRoomBtn"
        Layout.fillWidth: true
        Layout.leftMargin: Theme.px(28)
        Layout.rightMargin: Theme.px(28)
        enabled: root.view.isConnected
        onClicked: root.view.onNewRoom()
    }

    footer: Item {
        Layout.fillWidth: true
        implicitHeight: Theme.px(96)

        Logo {
            anchors.centerIn: parent
            width: Theme.px(300)
            visible: root.view.isConnected
        }

        Rectangle {
            objectName: "seekingVG"
            anchors.fill: parent
            radius: Theme.px(16)
            color: Theme.deep
            visible: !root.view.isConnected

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }
                spacing: Theme.gap

                Spinner {}
                Label { Layout.fillWidth: true; text: Texts.Get("Connecting.."); shrinks: true }

                MainRedButton {
                    objectName: "cancelBtn"
                    implicitHeight: Theme.touch
                    text: Texts.Get("Cancel")
                    onClicked: root.view.onCancel()
                }
            }
        }
    }
}
