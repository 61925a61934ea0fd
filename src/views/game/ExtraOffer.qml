import QtQuick
import QtQuick.Layouts
import Quillory

// One extra: what it shows, and the button that pays for it.
RowLayout {
    id: root

    required property int price
    required property bool affordable
    property alias picture: illustration.source
    property alias description: words.text
    property alias buttonName: button.objectName

    signal bought

    spacing: Theme.gap

    Picture {
        id: illustration

        Layout.preferredWidth: Theme.px(96)
        Layout.preferredHeight: Theme.px(96)
        opacity: button.enabled ? 1 : 0.45
    }

    ColumnLayout {
        spacing: Theme.px(8)

        Label {
            id: words

            Layout.fillWidth: true
            color: Theme.ink
            font.pixelSize: Theme.fontSize2
            wrapMode: Text.Wrap
        }

        RowLayout {
            spacing: Theme.px(8)

            MainBlueButton {
                id: button

                Layout.fillWidth: true
                implicitHeight: Theme.touch
                text: Texts.Get("Take a look")
                enabled: root.affordable
                onClicked: root.bought()
            }

            CoinAmount { objectName: "price"; amount: root.price }
        }
    }
}
