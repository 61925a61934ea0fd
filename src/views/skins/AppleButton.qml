import Quillory

GeneralButton {
    shownIcon: Theme.picture("Apple_Logo")
}
