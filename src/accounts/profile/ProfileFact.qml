// One labelled value of the profile.
import QtQuick
import Rummy.Theme

FormField {
    width: (parent.width - Theme.margin) / 2
    readOnly: true
    placeholder: "—"
}
