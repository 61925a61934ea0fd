import QtQuick
import Quillory

// A symbol of the icon font, by its name.
Label {
    property string name
    property int size: Theme.px(32)

    width: size
    height: size
    text: name
    font { family: Theme.glyphFont; pixelSize: size }
    horizontalAlignment: Text.AlignHCenter
}
