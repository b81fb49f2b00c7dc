pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Lobby

PageFrame {
    id: root

    required property SpinWheelPage page

    objectName: "spinWheelPage"
    title: qsTr("Spin the wheel")
    hasBack: false
    actions: IconButton {
        objectName: "closeButton"
        text: qsTr("Close")
        iconName: "close"
        enabled: root.page.closeEnabled
        onClicked: root.page.HideMe()
    }

    Item {
        id: stage

        x: 80
        width: 860
        height: 860
        anchors.verticalCenter: parent.verticalCenter

        Picture {
            id: bulbs

            anchors.fill: parent
            name: "lobby/wheel_rim"

            // The bulbs glow twice for each new state of the page and all the while the wheel
            // turns, then rest lit: a page that stands still draws nothing.
            readonly property string glow: root.page.glow
            readonly property bool turning: root.page.turning
            onGlowChanged: glowing.restart()
            onTurningChanged: glowing.restart()
            Component.onCompleted: glowing.restart()

            SequentialAnimation {
                id: glowing

                loops: bulbs.turning ? Animation.Infinite : 2
                onStopped: bulbs.opacity = 1
                NumberAnimation { target: bulbs; property: "opacity"; to: 0.55; duration: bulbs.glow === "Glow2" ? 180 : 900 }
                NumberAnimation { target: bulbs; property: "opacity"; to: 1; duration: bulbs.glow === "Glow2" ? 180 : 900 }
            }
        }
        // Rays turn behind the wheel while it turns.
        ShineRotation {
            anchors.centerIn: parent
            width: 980
            height: 980
            visible: root.page.turning
            running: root.page.turning

            Picture { anchors.fill: parent; name: "lobby/rays"; opacity: 0.35 }
        }
        Item {
            id: wheel

            objectName: "wheel"
            anchors.centerIn: parent
            width: 720
            height: 720
            rotation: root.page.restingAngle

            Picture { anchors.fill: parent; name: "lobby/wheel_face" }
            Repeater {
                model: root.page.sectors

                Item {
                    required property int index
                    required property string modelData

                    anchors.fill: parent
                    rotation: index * 45

                    PlainLabel {
                        objectName: "sector" + parent.index
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 70
                        width: 200
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: parent.modelData
                        size: Theme.fontSmall
                        bold: true
                        style: Text.Outline
                        styleColor: "#66000000"
                    }
                }
            }
            NumberAnimation {
                id: turn

                target: wheel
                property: "rotation"
                duration: Math.round(root.page.turnSeconds * 1000)
                easing.type: Easing.OutQuart
            }
            Connections {
                target: root.page
                function onTurned(from: real, to: real) {
                    turn.from = from;
                    turn.to = to;
                    turn.restart();
                }
            }
        }
        Picture { anchors.centerIn: parent; width: 200; height: 200; name: "lobby/wheel_hub" }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30
            width: 120
            height: 160
            name: "lobby/wheel_pointer"
        }
        Picture {
            id: popup

            objectName: "popup"
            anchors.centerIn: parent
            width: 900
            height: 900
            name: "lobby/rays"
            opacity: 0
            Connections {
                target: root.page
                function onFlashed() { flash.restart(); }
            }
            SequentialAnimation {
                id: flash

                NumberAnimation { target: popup; property: "opacity"; to: 0.9; duration: Theme.quick }
                NumberAnimation { target: popup; property: "opacity"; to: 0; duration: 500 }
            }
        }
    }

    Panel {
        id: side

        anchors.left: stage.right
        anchors.leftMargin: 100
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 40
            width: coinsRow.width + 72
            height: 96
            radius: height / 2
            color: Theme.well
            border.width: Theme.line
            border.color: Theme.outline

            Row {
                id: coinsRow
                anchors.centerIn: parent
                spacing: 20

                Picture { anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64; name: "lobby/coins" }
                PlainLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Your coins"); color: Theme.textMuted }
                PlainLabel {
                    objectName: "spinCoins"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Number(root.page.coins).toLocaleString(Qt.locale("en_IN"), "f", 0)
                    size: Theme.fontLarge
                    bold: true
                    color: Theme.goldLight
                }
            }
        }

        Column {
            objectName: "spinInfo"
            visible: root.page.infoShown && !root.page.turnsShown
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 40

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 220; name: "lobby/wheel_badge" }
            PlainLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Every sector pays: coins, another spin, or nothing at all.")
                color: Theme.textMuted
            }
            GameButton {
                objectName: "spinButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.page.turnButtonShown
                primary: true
                width: 560
                iconName: "wheel"
                text: qsTr("Spin for %1 coins").arg(root.page.turnCost)
                transform: [spinShake.offset]
                onClicked: root.page.TurnWheel()

                // Too few coins: the button shakes, and nothing turns.
                Shake { id: spinShake }
                Connections {
                    target: root.page
                    function onRefused() { spinShake.onClickShake(); }
                }
            }
            PlainLabel {
                objectName: "spinUsed"
                visible: !root.page.turnButtonShown && !root.page.turning
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Your spin has been played. The wheel turns again when you next open the game.")
                wrapMode: Text.WordWrap
                color: Theme.goldLight
                bold: true
            }
            PlainLabel {
                objectName: "turningLabel"
                visible: root.page.turning
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Good luck!")
                color: Theme.goldLight
                size: Theme.fontLarge
                bold: true
            }
        }

        Column {
            objectName: "spinResult"
            visible: root.page.turnsShown
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 40

            PlainLabel {
                objectName: "youHaveWon"
                visible: root.page.wonShown
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("You have won")
                size: Theme.fontTitle
                bold: true
                color: Theme.goldLight
            }
            Row {
                objectName: "amountDisplay"
                visible: root.page.amountShown
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Rotate {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 110
                    height: 110

                    Picture { anchors.fill: parent; name: "lobby/coins" }
                }
                PlainLabel {
                    objectName: "prizeText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("%1 coins").arg(root.page.prize)
                    size: Theme.fontDisplay
                    bold: true
                }
            }
            PlainLabel {
                objectName: "turnDisplay"
                visible: root.page.turnDisplayShown
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.page.turnResult
                size: Theme.fontDisplay
                bold: true
            }
            GameButton {
                objectName: "claimButton"
                visible: root.page.claimShown
                anchors.horizontalCenter: parent.horizontalCenter
                primary: true
                width: 480
                iconName: "gift"
                text: qsTr("Claim")
                onClicked: root.page.ClaimButton()
            }
        }
    }
}
