import QtQuick
import Quillory

LetterSkin {
    id: root

    required property RepoLetter item
    // From 0 below the rack's left end to 1 in its slot. The slide settles without passing its slot;
    // the rise bounces, and its swing above the slot is damped to a hair so that no tile leaves the rack.
    property real travel: item.arrivalMs > 0 ? 0 : 1
    property real rise: item.arrivalMs > 0 ? 0 : 1
    property real slot: item.repositoryIndex

    objectName: "rackTile"
    x: travel * slot * size
    y: rise <= 1 ? (1 - rise) * size : -0.15 * (rise - 1) * size
    character: item.character
    points: item.points
    swapped: item.swapped
    opacity: item.lifted ? 0.15 : 1

    NumberAnimation on travel {
        running: root.item.arrivalMs > 0
        to: 1
        duration: root.item.arrivalMs
        easing.type: Easing.OutQuart
    }

    NumberAnimation on rise {
        running: root.item.arrivalMs > 0
        to: 1
        duration: root.item.arrivalMs
        easing { type: Easing.OutElastic; period: 0.6 }
    }

    Behavior on slot { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
}
