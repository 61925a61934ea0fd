import QtQuick
import Quillory

LetterSkin {
    id: root

    required property RepoLetter item
    // 0 below the rack's left end, 1 in its slot.
    property real arrival: item.arrivalMs > 0 ? 0 : 1
    property real slot: item.repositoryIndex

    objectName: "rackTile"
    x: arrival * slot * size
    y: (1 - arrival) * size
    character: item.character
    points: item.points
    swapped: item.swapped
    opacity: item.lifted ? 0.15 : 1

    NumberAnimation on arrival {
        running: root.item.arrivalMs > 0
        to: 1
        duration: root.item.arrivalMs
        easing { type: Easing.OutElastic; period: 0.45 }
    }

    Behavior on slot { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
}
