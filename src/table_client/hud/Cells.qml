// Texts in columns of equal width.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme

Grid {
    id: grid

    required property var texts
    property int size: Theme.fontBody
    property color color: Theme.text
    // Each second text is the value of the caption before it.
    property bool pairs: false

    width: parent.width
    columns: pairs ? 2 : texts.length

    Repeater {
        model: grid.texts

        PlainLabel {
            required property int index
            required property string modelData
            readonly property bool caption: grid.pairs && index % 2 === 0

            width: grid.width * (!grid.pairs ? 1 / grid.columns : caption ? 0.6 : 0.4)
            text: modelData
            size: grid.size
            bold: !caption
            color: caption ? Theme.textMuted : grid.color
            horizontalAlignment: !grid.pairs ? Text.AlignHCenter : caption ? Text.AlignLeft : Text.AlignRight
            elide: Text.ElideRight
        }
    }
}
