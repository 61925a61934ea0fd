import QtQuick
import Quillory

// The rows of a panel, or a pale symbol while there are none.
ListView {
    id: root

    property string emptyGlyph

    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollHint { area: root }

    Glyph {
        parent: root
        anchors.centerIn: parent
        visible: root.count === 0
        name: root.emptyGlyph
        size: Theme.px(96)
        color: Theme.line
    }
}
