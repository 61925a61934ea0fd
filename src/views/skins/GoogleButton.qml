import Quillory

GeneralButton {
    shownIcon: Theme.picture("Google_Logo")
}
