import QtQuick
import Quillory

AvatarImageSkin {
    required property PlayerVO player

    address: player.playerID < 0 ? "" : player.avatar
    fallback: player.playerID < 0 ? IconsLib.avatarIcon : Theme.picture("images/defaultAvatarBig")
}
