import QtQuick
import Quillory

// Scrolls up and down, when its content does not fit.
Flickable {
    id: root

    contentWidth: width
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollHint { area: root }
}
