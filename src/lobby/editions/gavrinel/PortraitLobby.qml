// The portrait lobby: the player, the mode cards over the stakes of the chosen mode, and the
// tab bar along the bottom.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Item {
    id: root

    required property MainMenuHandler page
    readonly property GameTypeSelectionJandrowe lobby: page.cardLobby
    readonly property bool practice: lobby.cards.current === GameTypeSelectionJandrowe.Practice

    objectName: "mainMenu"
    focus: true
    Keys.onLeftPressed: lobby.cards.TapScroll(lobby.cards.current - 1)
    Keys.onRightPressed: lobby.cards.TapScroll(lobby.cards.current + 1)
    Keys.onReturnPressed: lobby.ButtonStateCheck(lobby.cards.current)
    Keys.onEnterPressed: lobby.ButtonStateCheck(lobby.cards.current)

    Backdrop {}

    // The ground reaches under the system's bars; all else keeps clear of them. Where they take
    // some of the height, the cards give it up.
    Safearea {
        id: safe

        Pressable {
            objectName: "profileButton"
            x: Theme.margin
            y: 48
            width: 560
            height: 120
            text: qsTr("Profile")
            onClicked: root.page.OpenProfile()

            Avatar { source: root.page.picture; tint: root.page.tint }
            PlainLabel {
                objectName: "playerName"
                anchors.fill: parent
                leftPadding: parent.height + Theme.gap
                text: root.page.nickName
                size: Theme.fontLarge
                bold: true
                elide: Text.ElideRight
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: 60
            spacing: Theme.gap

            SettingsButton { page: root.page }
            IconButton { objectName: "gameOptionButton"; text: qsTr("All games"); iconName: "cards"; onClicked: root.page.ShowGameSelectPannel() }
            IconButton { objectName: "logoutButton"; text: qsTr("Log out"); iconName: "logout"; onClicked: root.page.LogoutGame() }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 210
            spacing: Theme.gap

            Balance { objectName: "chipBalance"; text: root.page.chips }
            Balance { objectName: "cashBalance"; text: root.page.cash; cash: true; shines: true }
        }

        ModeCards {
            x: 0
            y: 330
            width: parent.width
            height: 840 - safe.lost
            lobby: root.lobby
        }

        Column {
            id: options

            // How far a finger can pull the options aside.
            readonly property real travel: 360

            x: Theme.margin - root.lobby.options.value * travel
            y: 1210 - safe.lost
            width: parent.width - 2 * Theme.margin
            spacing: 28

            DragHandler {
                property real startX: NaN

                target: null
                yAxis.enabled: false
                grabPermissions: PointerHandler.CanTakeOverFromAnything
                onActiveChanged: {
                    if (active)
                        return;
                    startX = NaN;
                    root.lobby.options.Release();
                }
                onCentroidChanged: {
                    if (!active)
                        return;
                    if (isNaN(startX))
                        startX = centroid.scenePressPosition.x;
                    root.lobby.options.Drag((startX - centroid.scenePosition.x) / options.travel);
                }
            }

            PlainLabel {
                objectName: "stakePrompt"
                width: parent.width
                height: 60
                horizontalAlignment: Text.AlignHCenter
                text: root.lobby.pointValue
                size: Theme.fontLarge
                bold: true
            }
            // On the practice card, the mode; a marker slides under the chosen one.
            Item {
                objectName: "practiceModes"
                width: parent.width
                height: Theme.control
                visible: root.practice

                Rectangle {
                    x: (parent.width - width) / 2 + [-300, 0, 300][root.lobby.option]
                    y: parent.height - height
                    width: 260
                    height: 8
                    radius: 4
                    color: Theme.gold

                    Behavior on x { NumberAnimation { duration: Theme.quick } }
                }
                Repeater {
                    model: [qsTr("Points"), qsTr("Pool"), qsTr("Deals")]

                    Pressable {
                        required property int index
                        required property string modelData

                        objectName: "practiceMode" + index
                        x: (parent.width - width) / 2 + [-300, 0, 300][index]
                        width: 280
                        height: parent.height - 12
                        text: modelData
                        opacity: root.lobby.option === index ? 1 : 0.5
                        onClicked: {
                            if (index === 0)
                                root.lobby.onClickToggle1();
                            else if (index === 1)
                                root.lobby.onClickToggle2();
                            else
                                root.lobby.onClickToggle3();
                        }

                        PlainLabel { anchors.centerIn: parent; text: parent.text; size: Theme.fontBody; bold: true }
                    }
                }
            }
            Segments {
                objectName: "seats"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 720
                options: [qsTr("2 players"), qsTr("6 players")]
                current: root.lobby.seats === 6 ? 1 : 0
                onChosen: index => root.lobby.seats = index === 1 ? 6 : 2
            }
            Segments {
                objectName: "poolPoints"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 720
                visible: root.lobby.poolOptions
                options: [qsTr("101 points"), qsTr("201 points")]
                current: root.lobby.poolPoint === 201 ? 1 : 0
                onChosen: index => root.lobby.poolPoint = index === 1 ? 201 : 101
            }
        }

        // The stakes sit between the options and the play button, and slide down when the pool's
        // points need room.
        StakeCarousel {
            readonly property real optionsBottom: options.y + 60 + 28 + (root.practice ? Theme.control + 28 : 0) + Theme.control + (root.lobby.restingY - root.lobby.optionsY) / 240 * (Theme.control + 28)

            x: Theme.margin
            y: (optionsBottom + play.y - height) / 2
            width: parent.width - 2 * Theme.margin
            lobby: root.lobby

            Behavior on y { NumberAnimation { duration: Math.round(root.lobby.slideSeconds * 1000) } }
        }
        Row {
            id: play

            anchors.horizontalCenter: parent.horizontalCenter
            y: 1930 - safe.lost
            spacing: Theme.margin

            // The Pool and Deals stakes are their buy-ins, which the stake row shows already.
            Column {
                objectName: "stakeValue"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.lobby.valueShown

                PlainLabel {
                    objectName: "pointValue"
                    text: qsTr("%1 a point").arg(root.lobby.stakeValue)
                    color: Theme.textMuted
                    size: Theme.fontSmall
                }
                Row {
                    spacing: 12
                    PlainLabel {
                        id: entry

                        objectName: "entryAmount"
                        text: String(root.lobby.pointPrice)
                        size: Theme.fontTitle
                        bold: true
                        color: Theme.goldLight
                    }
                    PlainLabel {
                        anchors.baseline: entry.baseline
                        text: root.lobby.cash ? qsTr("cash") : qsTr("coins")
                        color: Theme.textMuted
                    }
                }
            }
            GameButton {
                objectName: "playButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 420
                primary: true
                text: qsTr("Play")
                iconName: "play"
                onClicked: root.lobby.ButtonStateCheck(root.lobby.cards.current)
            }
        }

        // The bar, in a holder that the game-option panel moves out of its way.
        Item {
            id: foot

            width: parent.width
            height: parent.height

            PortraitTabBar {
                id: bar

                y: parent.height - tabHeight
                width: parent.width
                ground: safe.below
                tabs: root.page.portraitBar
            }
        }
        GameOptionSheet {
            page: root.page
            foot: foot
            footY: 0
            footAwayY: bar.height
        }
    }

    TouchSparkle { anchors.fill: parent }
}
