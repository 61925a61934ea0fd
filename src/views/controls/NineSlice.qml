import QtQuick
import Quillory

// A frame picture stretched over its parent. Pictures are drawn at twice the layout size.
BorderImage {
    // In the picture's own pixels: its fixed border, and how much of that lies outside the parent.
    required property int slice
    required property int overhang

    x: -overhang * scale
    y: x
    width: parent.width / scale + 2 * overhang
    height: parent.height / scale + 2 * overhang
    scale: Theme.unit / 2
    transformOrigin: Item.TopLeft
    border { left: slice; top: slice; right: slice; bottom: slice }
}
