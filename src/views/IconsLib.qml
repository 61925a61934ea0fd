pragma Singleton

import QtQuick

QtObject {
    readonly property url close: "qrc:/assets/images/icons/close.png"
    readonly property url chestIcon: "qrc:/assets/images/icons/chestIcon.png"
    readonly property url chestGetIcon: "qrc:/assets/images/icons/chestGetIcon.png"
    readonly property url chestOpenIcon: "qrc:/assets/images/icons/chestOpenIcon.png"
    readonly property url avatarIcon: "qrc:/assets/images/icons/avatarIcon.png"
    readonly property url backIcon: "qrc:/assets/images/icons/backIcon.png"
    readonly property url backIconBig: "qrc:/assets/images/icons/backIconBig.png"
    readonly property url statsIcon: "qrc:/assets/images/icons/statsIcon.png"
    // A property cannot begin with a capital.
    readonly property url yes: "qrc:/assets/images/icons/YES.png"
    readonly property url no: "qrc:/assets/images/icons/NO.png"
    readonly property url quilloryLogo: "qrc:/assets/images/icons/quilloryLogo.png"
    readonly property url coins: "qrc:/assets/images/icons/coins.png"
    readonly property url menuOnline: "qrc:/assets/images/icons/menuOnline.png"
    readonly property url menuSolo: "qrc:/assets/images/icons/menuSolo.png"
    readonly property url passMenu: "qrc:/assets/images/icons/passMenu.png"
    readonly property url rulesMenu: "qrc:/assets/images/icons/rulesMenu.png"
}
