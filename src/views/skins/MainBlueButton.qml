import Quillory

ButtonSkin {
    upPicture: "blueUp"
    downPicture: "blueDown"
}
