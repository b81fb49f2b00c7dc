// The carousel of mode cards. Card i is named "modeCard" + i; a side card comes to the centre
// when tapped, and the centred one plays.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Item {
    id: row

    required property GameTypeSelectionJandrowe lobby
    readonly property ScrollSnapping scroll: lobby.cards
    readonly property int step: 520
    readonly property real travel: (scroll.count - 1) * step
    readonly property var cards: [
        { title: qsTr("Practice"), note: qsTr("Free tables for coins"), icon: "cards", cash: false },
        { title: qsTr("Points"), note: qsTr("One deal, paid per point"), icon: "star", cash: true },
        { title: qsTr("Pool"), note: qsTr("Stay under 101 or 201"), icon: "trophy", cash: true },
        { title: qsTr("Deals"), note: qsTr("Two deals, best score wins"), icon: "group", cash: true }
    ]

    objectName: "modeCards"
    clip: true

    TweenMoves { id: tweens }

    DragHandler {
        // Where the finger went down, so that the row follows it from there.
        property real startX: NaN

        target: null
        yAxis.enabled: false
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: {
            if (active)
                return;
            startX = NaN;
            row.scroll.Release();
        }
        onCentroidChanged: {
            if (!active)
                return;
            const x = row.mapFromItem(null, centroid.scenePosition).x;
            if (isNaN(startX))
                startX = centroid.pressPosition.x;
            row.scroll.Drag((startX - x) / row.travel);
        }
    }

    Repeater {
        model: row.cards

        Pressable {
            id: card

            required property int index
            required property var modelData
            readonly property bool centre: row.scroll.current === index

            objectName: "modeCard" + index
            x: (row.width - width) / 2 + index * row.step - row.scroll.value * row.travel
            y: (row.height - height) / 2
            width: 600
            height: row.height - 40
            scale: row.scroll.scales[index] ?? 1
            z: centre ? 1 : 0
            text: modelData.title
            onClicked: row.lobby.ButtonStateCheck(index)

            Behavior on scale { NumberAnimation { duration: Theme.quick } }

            background: Rectangle {
                radius: Theme.radiusLarge
                border.width: card.centre ? 6 : Theme.line
                border.color: card.centre ? Theme.gold : Theme.outline
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(Theme.raised, 1.25) }
                    GradientStop { position: 1; color: Theme.panel }
                }
            }
            // A band of light crosses each card of a game without end, the side cards' too.
            Item {
                readonly property var shine: tweens.shineOf(card.index)

                anchors.fill: parent
                anchors.margins: 12
                visible: shine !== null
                clip: true

                ShineEffectHorizontal {
                    objectName: card.objectName + "Shine"
                    minHorizontalPosition: -width
                    maxHorizontalPosition: parent.shine ? parent.shine.to + parent.width / 2 : 0
                    horizontalSpeed: (maxHorizontalPosition - minHorizontalPosition) / tweens.seconds
                    delay: parent.shine ? parent.shine.delay : 0
                }
            }

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                // A card made short by the system's bars still shows all it says.
                scale: Math.min(1, (card.height - 2 * Theme.gap) / height)
                spacing: 28

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 260
                    height: 260
                    radius: 130
                    color: Theme.well
                    border.width: Theme.line
                    border.color: card.centre ? Theme.goldDark : Theme.outline

                    Icon { anchors.centerIn: parent; icon: card.modelData.icon; tone: card.centre ? "gold" : ""; size: 150 }
                }
                PlainLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: card.modelData.title
                    size: Theme.fontDisplay
                    bold: true
                }
                PlainLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: card.modelData.note
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 300
                    height: 72
                    radius: 36
                    color: card.modelData.cash ? Theme.goldDark : Theme.raised
                    border.width: Theme.line
                    border.color: card.modelData.cash ? Theme.gold : Theme.outline

                    PlainLabel {
                        anchors.centerIn: parent
                        text: card.modelData.cash ? qsTr("Cash") : qsTr("Coins")
                        size: Theme.fontSmall
                        bold: true
                    }
                }
            }
        }
    }
}
