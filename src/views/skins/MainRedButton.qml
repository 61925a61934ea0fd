import Quillory

ButtonSkin {
    upPicture: "mainUpRed"
    downPicture: "mainDownRed"
}
