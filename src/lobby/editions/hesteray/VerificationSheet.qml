// A verification page drawn below the tabs of the page that holds the bank and identity tabs, and
// above the tab bar.
import QtQuick
import Rummy.Theme

Item {
    id: root

    default property alias content: sheet.data
    // Below the title and the tabs.
    readonly property int tabsBottom: 300

    Item {
        id: sheet

        y: root.tabsBottom
        width: parent.width
        height: parent.height - y - Theme.tabBar
    }
}
