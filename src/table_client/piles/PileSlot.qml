// The place of a pile. It pulses to invite a touch, and glows under a card that it would take.
import QtQuick
import Rummy.Theme
import Rummy.Table

Item {
    id: slot

    required property rect place
    required property string name
    // Takes a press.
    property bool inviting: false
    // Pulses to invite the press.
    property bool highlighted: false
    property bool aimedAt: false
    property size glow: Qt.size(place.width + 56, place.height + 56)
    // How strongly the glow invites a touch, 0 to 1, while `highlighted` holds.
    property real pulse: 0

    signal pressed

    x: place.x
    y: place.y
    width: place.width
    height: place.height

    Picture {
        anchors.fill: parent
        name: "cards/slot"
    }
    PlainLabel {
        anchors.fill: parent
        text: slot.name
        size: Theme.fontCaption
        bold: true
        color: Qt.alpha(Theme.text, 0.6)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Picture {
        objectName: "glow"
        anchors.centerIn: parent
        width: slot.glow.width
        height: slot.glow.height
        visible: slot.highlighted || slot.aimedAt
        opacity: slot.aimedAt ? 1 : slot.pulse
        name: "cards/glow"
    }
    MouseArea {
        anchors.centerIn: parent
        width: TableLayout.pileTarget.width
        height: TableLayout.pileTarget.height
        enabled: slot.inviting
        Accessible.role: Accessible.Button
        Accessible.name: slot.name
        onPressed: slot.pressed()
    }
}
