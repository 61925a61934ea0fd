import Quillory

ButtonSkin {
    upPicture: "mainUp4"
    downPicture: "mainDown4"
    textColor: Theme.ink
    // A disabled icon keeps its colours.
    tintsDisabledIcon: false
}
