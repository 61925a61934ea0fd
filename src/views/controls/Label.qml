import QtQuick
import Quillory

// All text goes through this type, so that none is ever taken for markup.
Text {
    // Get smaller rather than be cut off.
    property bool shrinks: false

    textFormat: Text.PlainText
    color: Theme.paper
    font { family: Theme.textFont; pixelSize: Theme.fontSize }
    fontSizeMode: !shrinks ? Text.FixedSize : wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.Fit
    minimumPixelSize: 8
    verticalAlignment: Text.AlignVCenter
}
