// Brings a list back to its top each time its page is shown.
import QtQuick

QtObject {
    id: reset

    required property Flickable scroll
    property bool shown

    onShownChanged: {
        if (shown)
            scroll.contentY = scroll.originY;
    }
}
