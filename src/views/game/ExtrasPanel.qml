import QtQuick
import QtQuick.Layouts
import Quillory

TablePanel {
    id: root

    required property Extras extras

    objectName: "extrasPanel"
    title: Texts.Get("EXTRAS")
    contentHeight: column.implicitHeight + 2 * Theme.margin

    ColumnLayout {
        id: column

        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.margin

        ExtraOffer {
            buttonName: "bagSneakBtn"
            picture: IconsLib.chestOpenIcon
            description: Texts.Get("This extra will show you what letters are left in the bag")
            price: root.extras.bagSneakPrice
            affordable: root.extras.bagSneakAffordable
            onBought: root.extras.onBagSneak()
        }

        ExtraOffer {
            buttonName: "jokerBtn2"
            picture: Theme.picture("images/table/seeOthers")
            description: Texts.Get("This extra will show you what letters are having the other players")
            price: root.extras.seeOthersPrice
            affordable: root.extras.seeOthersAffordable
            onBought: root.extras.onSeeOthers()
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            radius: 10
            color: Theme.sand

            Row {
                anchors.centerIn: parent
                spacing: Theme.px(12)

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.px(44)
                    height: width
                    source: root.extras.chestPicture
                }

                Label {
                    objectName: "balance"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.extras.balanceText
                    color: Theme.ink
                    font { weight: Font.Medium; capitalization: Font.Capitalize }
                }
            }
        }
    }
}
