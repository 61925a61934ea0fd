import QtQuick
import Quillory

InputField {
    glyph: "lock"
    echoMode: TextInput.Password
    passwordCharacter: "•"
    font { bold: true; letterSpacing: Theme.px(4) }
}
