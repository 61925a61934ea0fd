import QtQuick
import Quillory

AvatarImageSkin {
    id: root

    required property PlayerVO player

    address: picture.address
    fallback: picture.fallback

    SeatPicture {
        id: picture

        player: root.player
    }
}
