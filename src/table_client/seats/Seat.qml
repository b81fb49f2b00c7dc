// One seat. Its origin is the middle of the avatar.
import QtQuick
import QtQuick.Shapes
import Rummy.Theme
import Rummy.Table

Item {
    id: seat

    required property PlayerUI view
    required property bool cash
    readonly property color ringColor: view.ring.color

    signal tapped

    // The ring fades between the theme's own calm and urgent colours.
    Binding { target: seat.view.ring; property: "calm"; value: Theme.good }
    Binding { target: seat.view.ring; property: "urgent"; value: Theme.bad }

    x: view.place.x
    y: view.place.y
    visible: view.present

    PlayerPicture {
        objectName: "seatPicture"
        anchors.centerIn: parent
        size: 124
        player: seat.view.player
        opacity: seat.view.full ? 1 : 0.45
        ring: seat.view.full ? Theme.gold : Theme.outline

        Pressable {
            objectName: "seatButton"
            anchors.fill: parent
            visible: seat.view.full && !seat.view.isMine
            text: qsTr("Throw an emoji at %1").arg(seat.view.player.name)
            onClicked: seat.tapped()
        }
    }
    Shape {
        anchors.centerIn: parent
        width: 152
        height: 152
        visible: seat.view.ring.running

        ShapePath {
            strokeWidth: 11
            strokeColor: seat.ringColor
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc { centerX: 76; centerY: 76; radiusX: 68; radiusY: 68; startAngle: -90; sweepAngle: -360 * seat.view.ring.fill }
        }
    }
    Pill {
        objectName: "seatName"
        x: seat.view.isMine ? 120 : -width / 2
        y: seat.view.isMine ? -54 : 72
        maximumWidth: 300
        text: seat.view.player.name
        border.width: 2
        border.color: seat.view.ring.running ? seat.ringColor : Theme.outline
    }
    Amount {
        x: 126
        y: 4
        visible: text !== ""
        text: seat.view.balance
        cash: seat.cash
        size: Theme.fontSmall
    }
    Pill {
        x: 42
        y: seat.view.isMine ? 28 : -66
        size: 26
        text: seat.view.ring.running ? seat.view.ring.secondsLeft : ""
        color: seat.ringColor
        textColor: Theme.night
    }
    Icon {
        objectName: "seatInvite"
        x: -84
        y: -84
        visible: seat.view.invite
        icon: "person_add"
        tone: "gold"
    }
    Icon {
        objectName: "seatGift"
        x: 84 - width
        y: -84
        visible: seat.view.giftIcon
        icon: "gift"
        tone: "gold"
    }
    Pill {
        objectName: "seatScore"
        x: -50 - width
        y: 14
        size: 26
        text: seat.view.score
        color: Theme.raised
        border.width: 2
        border.color: Theme.gold
    }
    Pill {
        objectName: "seatStatus"
        anchors.centerIn: parent
        // Above the banner, which covers the lower half of the picture.
        anchors.verticalCenterOffset: banner.visible ? -32 : 0
        size: 24
        text: seat.view.status
        textColor: Theme.warning
    }
    Picture {
        id: banner

        objectName: "seatBanner"
        x: -width / 2
        y: 4
        width: 280
        height: 70
        visible: seat.view.winner || seat.view.loserText !== ""
        name: seat.view.winner ? "banners/ribbon_gold" : "banners/ribbon_red"

        PlainLabel {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -5
            size: Theme.fontCaption
            bold: true
            text: seat.view.winner ? qsTr("WINNER") : seat.view.loserText
            color: seat.view.winner ? Theme.textOnGold : Theme.text
        }
    }
    Picture {
        x: -width / 2
        y: -104
        width: 80
        height: 64
        visible: seat.view.winner
        name: "banners/crown"
    }
    Pill {
        objectName: "chatBubble"
        // The felt shows one's own above the hand.
        visible: !seat.view.isMine && text !== ""
        x: Math.max(-width / 2, Theme.gap - seat.x)
        y: 124
        maximumWidth: 380
        text: seat.view.message
        color: Theme.text
        textColor: Theme.night
    }

    Amount {
        id: chips

        // From 0 at the seat to 1 at the pot.
        property real way

        x: (TableLayout.pot.x - seat.x) * way - width / 2
        y: (TableLayout.pot.y - seat.y) * way - height / 2
        visible: chipFlight.running
        cash: seat.cash
        color: Theme.goldLight

        NumberAnimation { id: chipFlight; target: chips; property: "way"; duration: seat.view.chipMilliseconds; easing.type: Easing.OutQuad }
    }
    Connections {
        target: seat.view

        function onChipsMoved(amount: string, toPot: bool) {
            chips.text = amount;
            chipFlight.from = toPot ? 0 : 1;
            chipFlight.to = toPot ? 1 : 0;
            chipFlight.restart();
        }
    }
}
