pragma Singleton

import QtQuick
import Quillory

// The colours, type and measures of the whole game.
QtObject {
    readonly property color night: "#0C2023"
    readonly property color well: "#07171A"
    readonly property color deep: "#13343A"
    readonly property color cell: "#1C464C"
    readonly property color mist: "#9DB8B5"
    readonly property color scrim: "#B8030C0E"
    readonly property color paper: "#FBF6EA"
    readonly property color sand: "#F0E7D2"
    readonly property color line: "#E4DAC3"
    readonly property color stone: "#BCB29C"
    readonly property color muted: "#6B6555"
    readonly property color ink: "#22201B"
    readonly property color tile: "#F7E6BC"
    readonly property color edge: "#C9A968"
    readonly property color placedTile: "#F9BE55"
    readonly property color placedEdge: "#C98A22"
    readonly property color amber: "#F2A93B"
    readonly property color blue: "#2F7FB0"
    readonly property color green: "#2E8B5F"
    readonly property color red: "#C8472F"
    readonly property color redOnNight: "#FF9A80"
    readonly property color gold: "#E9CF5A"

    readonly property string textFont: "Roboto"
    readonly property string slabFont: "Roboto Slab"
    readonly property string glyphFont: "Material Icons"

    readonly property int appWidth: Platform.layoutSize.width
    readonly property int appHeight: Platform.layoutSize.height
    readonly property int fontSize: appWidth > 640 ? 36 : 24
    readonly property int fontSize2: appWidth > 640 ? 30 : 20

    readonly property real unit: Math.min(appWidth / 540, appHeight / 960)
    readonly property int touch: px(64)
    readonly property int margin: px(20)
    readonly property int gap: px(16)
    readonly property int backButtonSize: Math.min(appWidth / 10, 80)

    // Set by the window: its scale, and the layer above all screens.
    property real scale: 1
    property Item overlay

    // The room that the on-screen keyboard takes; 0 while it is closed.
    // qmllint disable
    readonly property real keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height / scale : 0
    // qmllint enable

    // A measure of the 540 x 960 design at the present layout size.
    function px(size: real): int { return Math.round(size * unit) }

    function picture(path: string): url { return "qrc:/assets/" + path + ".png" }
}
