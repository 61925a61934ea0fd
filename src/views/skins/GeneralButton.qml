import Quillory

ButtonSkin {
    upPicture: "generalUp"
    downPicture: "generalDown"
    disabledPicture: "generalDisabled"
    textColor: Theme.ink
    disabledTextColor: Theme.muted
    shownIcon: ""
}
