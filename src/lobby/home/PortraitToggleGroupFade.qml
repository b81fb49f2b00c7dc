// A tab's look while it is off (or, reversed, while it is on): shown exactly when the toggle's
// state equals `reverse`.
import QtQuick

Item {
    property bool on
    property bool reverse: false

    visible: on === reverse
}
