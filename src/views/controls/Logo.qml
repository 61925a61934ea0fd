import QtQuick
import Quillory

Picture {
    objectName: "lgo"
    width: Theme.px(500)
    height: 0.17 * width
    source: IconsLib.quilloryLogo
}
