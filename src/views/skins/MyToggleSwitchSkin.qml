import Quillory

ToggleSwitchSkin {
    selectedText: Texts.Get("yes")
    unselectedText: Texts.Get("no")
}
