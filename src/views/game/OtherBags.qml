import QtQuick
import Quillory

// The vowel bag and the consonant bag.
Card {
    id: root

    required property GameTable table

    objectName: "otherBags"
    width: Theme.px(290)
    padding: Theme.px(8)

    MenuRow {
        objectName: "vowelsRepoButton"
        glyph: "shopping_bag"
        text: Texts.Get("Vowel")
        detail: root.table.match.bagVowelTiles
        onClicked: root.table.moves.onVowelsBagClick()
    }

    MenuRow {
        objectName: "consonantRepoButton"
        glyph: "shopping_bag"
        text: Texts.Get("Consonant")
        detail: root.table.match.bagConsonantTiles
        onClicked: root.table.moves.onConsonantBagClick()
    }
}
