import QtQuick
import QtQuick.Layouts
import Quillory

InputField {
    objectName: "email"
    Layout.fillWidth: true
    glyph: "email"
    placeholderText: Texts.Get("Email")
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
}
