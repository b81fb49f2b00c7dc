// The rows of one form.
import QtQuick
import Rummy.Theme

Column {
    width: parent.width
    spacing: Theme.gap
}
