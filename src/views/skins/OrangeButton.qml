import Quillory

ButtonSkin {
    upPicture: "mainUp3"
    downPicture: "mainDown3"
    textColor: Theme.ink
    // A disabled icon keeps its colours.
    tintsDisabledIcon: false
}
