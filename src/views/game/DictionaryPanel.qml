import QtQuick
import QtQuick.Layouts
import Quillory

TablePanel {
    id: root

    required property DictionarySearch dictionary

    objectName: "dictionaryPanel"
    title: Texts.Get("DICTIONARY")
    contentHeight: Theme.px(480)

    Component.onCompleted: searchWordTI.forceActiveFocus()

    PanelList {
        anchors { fill: parent; topMargin: Theme.px(8); bottomMargin: Theme.px(12) }
        emptyGlyph: root.dictionary.isSearching ? "" : "menu_book"
        model: root.dictionary.searchResults
        delegate: DictionaryRowRenderer {}
    }

    Spinner {
        objectName: "searching"
        anchors.centerIn: parent
        visible: root.dictionary.isSearching
    }

    controlBar: [
        InputField {
            id: searchWordTI

            objectName: "searchWordTI"
            Layout.fillWidth: true
            placeholderText: Texts.Get("Search for word")
            onAccepted: root.dictionary.searchDictionary(text)
        },
        OrangeButton {
            objectName: "searchButton"
            implicitWidth: Theme.px(136)
            implicitHeight: searchWordTI.height
            text: Texts.Get("SEARCH")
            onClicked: root.dictionary.searchDictionary(searchWordTI.text)
        }
    ]
}
