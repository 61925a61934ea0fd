import QtQuick
import Quillory

// Shows that there is more to a scrolling area, and where in it the reader stands.
Rectangle {
    required property Flickable area

    parent: area
    x: area.width - width - 2
    y: area.visibleArea.yPosition * area.height
    width: Theme.px(4)
    height: area.visibleArea.heightRatio * area.height
    radius: width / 2
    color: Theme.stone
    opacity: 0.7
    visible: area.contentHeight > area.height + 1
}
