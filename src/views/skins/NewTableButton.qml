import Quillory

BlueButton {
    text: Texts.Get("NEW TABLE")
    secondText: Texts.Get("Multiplayer Table")
    shownIcon: Theme.picture("images/buttons/addIcon")
    iconSize: Theme.px(52)
    // Its fixed picture would vanish on the disabled face.
    tintsDisabledIcon: true
}
