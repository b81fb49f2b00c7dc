// A money page drawn within the bank tab: it rises into the lower part of the tab, under the
// tab's toggles and above the tab bar, and leaves the rest of the screen to the tab.
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Item {
    id: root

    default property alias content: sheet.data

    function rise() {
        sheet.y = height;
        tween.panelMoves(sheet);
    }

    Component.onCompleted: rise()
    onVisibleChanged: {
        if (visible)
            rise();
    }

    Item {
        id: sheet

        width: parent.width
        height: parent.height - Theme.sheetTop - Theme.tabBar
        y: Theme.sheetTop
        clip: true
    }
    TweenTransitionLumaq { id: tween }
}
