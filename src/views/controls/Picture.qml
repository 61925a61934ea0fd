import QtQuick

// An embedded picture, shown smaller than it was drawn.
Image {
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
