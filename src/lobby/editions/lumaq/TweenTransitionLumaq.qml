// Moves a panel to 1000 units below the top of the screen in half a second. The panel's parent
// lies at the top of the screen.
import QtQuick
import Rummy.Theme

NumberAnimation {
    id: tween

    function panelMoves(panel: Item) {
        tween.stop();
        tween.target = panel;
        tween.start();
    }

    property: "y"
    to: Theme.sheetTop
    duration: 500
}
