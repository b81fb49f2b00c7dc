// The cards that each player has thrown.
import QtQuick
import Rummy.Theme
import Rummy.Table

DialogFrame {
    id: viewer

    required property GameHUD hud

    objectName: "discardViewer"
    visible: hud.discardTab >= 0
    title: qsTr("Discarded cards")
    cardWidth: 1900
    closable: true
    slides: true
    popMs: 400
    onClosed: hud.HideDiscards()

    Segments {
        objectName: "discardTab"
        width: parent.width
        options: viewer.hud.discardNames
        current: viewer.hud.discardTab
        onChosen: index => viewer.hud.onPlayerChange(index)
    }
    Flow {
        width: parent.width
        height: Math.max(implicitHeight, 170)
        spacing: 10

        Repeater {
            model: viewer.hud.discards

            CardDesign {
                required property var modelData

                width: 118
                height: 170
                face: modelData
            }
        }
        PlainLabel {
            visible: viewer.hud.discards.length === 0
            text: qsTr("No discards yet")
            color: Theme.textMuted
        }
    }
}
