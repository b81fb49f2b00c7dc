// Text shown exactly as given; the label for anything that another player wrote.
import QtQuick

Text {
    property int size: Theme.fontBody
    property bool bold: false

    color: Theme.text
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: bold ? Font.Bold : Font.Medium
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
