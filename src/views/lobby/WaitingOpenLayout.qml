import QtQuick
import QtQuick.Layouts
import Quillory

TitledPage {
    id: root

    required property WaitingOpenView view

    title: Texts.Get("Waiting for players")
    hasBack: false

    TableCard {
        objectName: "table"
        Layout.fillWidth: true
        visible: title !== ""
        table: root.view.table
        title: root.view.tableName
        titleName: "tblName"
        showsCredits: false
    }

    Notice {
        objectName: "explanation"
        Layout.margins: Theme.px(28)
        Layout.topMargin: Theme.px(64)
        busy: true
        text: root.view.explanation
    }

    footer: UnJoinButton {
        objectName: "unjoinBtn"
        Layout.fillWidth: true
        implicitHeight: Theme.px(76)
        onClicked: root.view.onUnjoin()
    }
}
