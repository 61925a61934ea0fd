import QtQuick
import Quillory

// The way back from a screen without a title bar.
MainButton {
    objectName: "backBtn"
    x: Theme.gap
    y: Theme.gap
    width: Theme.backButtonSize
    height: width
    icon.source: IconsLib.backIconBig
}
