import QtQuick
import Quillory

// The root of every screen's layout.
FocusScope {
    width: Theme.appWidth
    height: Theme.appHeight
    clip: x !== 0
}
