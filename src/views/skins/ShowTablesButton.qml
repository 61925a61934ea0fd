import Quillory

OrangeButton {
    text: Texts.Get("SHOW")
    secondText: Texts.Get("Available Tables")
    shownIcon: Theme.picture("images/buttons/listIcon")
    iconSize: Theme.px(52)
}
