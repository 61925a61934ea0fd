import QtQuick.Layouts
import Quillory

// An error line that sits close under the input that it is about.
ErrorLine {
    Layout.topMargin: -Theme.px(10)
    Layout.bottomMargin: -Theme.px(4)
}
