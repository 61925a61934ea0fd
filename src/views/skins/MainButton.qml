import Quillory

ButtonSkin {
    upPicture: "mainUp"
    downPicture: "mainDown"
    textColor: Theme.paper
}
