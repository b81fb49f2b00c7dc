// The game-option panel of an upright lobby: it rises from the foot of the screen while what stands
// there, `foot`, goes down out of its way, and goes back down as the foot returns, quicker, to
// its place. A tap beside the panel sends it back.
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Item {
    id: sheet

    required property MainMenuHandler page
    required property Item foot
    // The foot's y in its place and out of the way.
    required property real footY
    property real footAwayY: height
    // Where the panel's lower edge comes to rest.
    property real restsAt: height - Theme.margin
    readonly property bool out: page.gameOptionOut

    anchors.fill: parent
    onOutChanged: out ? move.startMoving() : move.moveToOrigin()

    // The lobby darkens as the panel rises over it.
    Rectangle {
        anchors.fill: parent
        visible: panel.visible
        color: Theme.scrim
        opacity: 0.6 * Math.min(1, (sheet.height - panel.y) / Math.max(1, sheet.height - move.popUpEndPoint))

        InputBlocker { onClicked: sheet.page.HideGameSelectPannel() }
    }
    GameOptionPanel {
        id: panel

        page: sheet.page
        x: Theme.margin
        y: sheet.height
        width: sheet.width - 2 * Theme.margin
    }
    MoveTransform {
        id: move

        targetToMove: sheet.foot
        popupTransform: panel
        startPoint: sheet.footY
        endPoint: sheet.footAwayY
        popUpStartPoint: sheet.height
        popUpEndPoint: sheet.restsAt - panel.height
        time: sheet.page.gameOptionSeconds
    }
}
