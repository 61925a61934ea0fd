import Quillory

ButtonSkin {
    upPicture: "joinUp"
    downPicture: "joinDown"
    disabledPicture: ""
    shownIcon: ""
    implicitWidth: Theme.px(136)
    implicitHeight: Theme.touch
}
