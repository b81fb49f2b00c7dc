// Stands in for a list that has nothing to show.
import QtQuick

Column {
    id: empty

    property string picture: "lobby/empty_inbox"
    property string text

    width: 720
    spacing: Theme.gap

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 400
        height: 320
        name: empty.picture
    }
    PlainLabel {
        width: parent.width
        text: empty.text
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
