import Quillory

ToggleSwitchSkin {
    implicitWidth: Theme.px(164)
    selectedText: Texts.Get("Male")
    unselectedText: Texts.Get("Female")
    selectedColor: Theme.blue
}
