// Text with the game's <color=...> and <sprite=...> tags. Any other markup shows as it was typed.
import QtQuick
import Rummy.Theme

PlainLabel {
    property string markup
    readonly property string plainText: RichText.ToPlain(markup)

    textFormat: Text.RichText
    text: RichText.ToHtml(markup, size, {
        "red": Theme.bad,
        "#ff0000": Theme.bad,
        "green": Theme.good
    })
    Accessible.name: plainText
}
