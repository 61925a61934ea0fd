import Quillory

OrangeButton {
    text: Texts.Get("SHOW")
    secondText: Texts.Get("Available Tables")
    shownIcon: Theme.picture("images/buttons/listIcon")
    iconSize: Theme.px(52)
    // Its fixed picture would vanish on the disabled face.
    tintsDisabledIcon: true
}
