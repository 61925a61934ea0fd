import QtQuick
import QtQuick.Layouts
import Quillory

// The three cards of a new game's options. A screen may put rows of its own above the first two.
ColumnLayout {
    id: root

    required property GameOptionsForm options
    property alias nameRows: nameColumn.data
    property alias sliderRows: sliderColumn.data

    spacing: Theme.gap

    Card {
        Layout.fillWidth: true

        Column { id: nameColumn; width: parent.width }

        DropDownRow {
            objectName: "playersDDL"
            glyph: "people"
            choices: root.options.playerChoices
            currentIndex: root.options.playersIndex
            onChosen: index => root.options.playersIndex = index
        }

        DropDownRow {
            objectName: "langDDL"
            caption: Texts.Get("LANGUAGE")
            choices: root.options.languageChoices
            currentIndex: root.options.languageIndex
            onChosen: index => root.options.languageIndex = index
        }
    }

    Card {
        Layout.fillWidth: true

        Column { id: sliderColumn; width: parent.width }

        SliderRow {
            sliderName: "numTiles"
            caption: Texts.Get("Num tiles")
            from: root.options.minTiles
            to: root.options.maxTiles
            value: root.options.numTiles
            onMoved: chosen => root.options.numTiles = chosen
        }

        SliderRow {
            sliderName: "timeSlider"
            caption: Texts.Get("Time")
            from: 1
            to: root.options.maxTimeUnits
            value: root.options.timeUnits
            valueText: root.options.timeText
            onMoved: chosen => root.options.timeUnits = chosen
        }
    }

    Card {
        Layout.fillWidth: true

        CardRow {
            caption: Texts.Get("Vowel Consonant bags")

            MyToggleSwitchSkin {
                objectName: "vowelToggle"
                checked: root.options.bagsEnabled
                onToggled: root.options.bagsEnabled = checked
            }
        }

        CardRow {
            caption: Texts.Get("Swap enabled")

            MyToggleSwitchSkin {
                objectName: "swapToggle"
                checked: root.options.swapEnabled
                onToggled: root.options.swapEnabled = checked
            }
        }

        CardRow {
            caption: Texts.Get("Use dictionary")

            MyToggleSwitchSkin {
                objectName: "dictionaryToggle"
                checked: root.options.dictionaryEnabled
                onToggled: root.options.dictionaryEnabled = checked
            }
        }
    }
}
