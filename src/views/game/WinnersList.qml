import QtQuick
import Quillory

// The players in their final order, first place first.
PanelList {
    property list<PlayerVO> places

    model: places
    delegate: WinnerRowRenderer {}
}
