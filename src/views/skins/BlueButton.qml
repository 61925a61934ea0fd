import Quillory

ButtonSkin {
    upPicture: "mainUp2"
    downPicture: "mainDown2"
}
