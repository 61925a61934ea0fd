import Quillory

JoinButton {
    upPicture: "unjoinUp"
    downPicture: "unjoinDown"
    text: Texts.Get("unjoin")
}
