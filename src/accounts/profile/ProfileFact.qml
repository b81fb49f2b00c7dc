// One labelled value of the profile.
import QtQuick
import Rummy.Theme

FormField {
    // The facts side by side in this many columns.
    property int columns: 2

    width: (parent.width - (columns - 1) * Theme.margin) / columns
    readOnly: true
    placeholder: "—"
}
