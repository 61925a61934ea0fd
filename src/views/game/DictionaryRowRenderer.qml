import QtQuick
import Quillory

Label {
    required property string modelData

    objectName: "dictionaryRow"
    width: ListView.view?.width ?? 0
    height: 48
    leftPadding: Theme.margin
    text: modelData
    color: "#466023"
    font.pixelSize: 30
}
