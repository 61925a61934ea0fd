import Quillory

ButtonSkin {
    upPicture: "mainUp2"
    downPicture: "mainDown2"
    // A disabled icon keeps its colours.
    tintsDisabledIcon: false
}
