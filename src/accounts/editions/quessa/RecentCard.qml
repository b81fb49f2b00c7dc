// The newest transactions on a card that opens from one to three.
pragma ComponentBehavior: Bound
import QtQuick
import Rummy.Theme
import Rummy.Accounts

Panel {
    id: card

    required property var rows

    objectName: "recentCard"
    height: state.height
    clip: true

    TransacationhistoryQuessa { id: state }

    NumberAnimation {
        id: tween

        target: card
        property: "height"
        duration: Math.round(state.tweenSeconds * 1000)
        onFinished: state.OnTweenComplete()
    }
    Connections {
        target: state
        function onTweened(from: int, to: int) {
            tween.from = from;
            tween.to = to;
            tween.restart();
        }
    }

    PlainLabel {
        x: Theme.margin
        y: 20
        height: 56
        text: qsTr("Latest")
        size: Theme.fontSmall
        bold: true
        color: Theme.textMuted
    }
    Column {
        x: Theme.margin
        y: 80
        width: card.width - 2 * Theme.margin - expand.width - Theme.gap
        spacing: 16

        Repeater {
            model: card.rows.slice(0, 3)

            OlvaneRow {
                required property var modelData
                required property int index

                objectName: "recentRow" + index
                width: parent.width
                transaction: modelData
            }
        }
    }
    GameButton {
        id: expand

        objectName: "recentExpand"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 46
        width: 300
        visible: card.rows.length > 1
        enabled: state.pressable
        text: state.label
        // The arrow points the way that the card will go.
        iconName: state.angle === 0 ? "chevron_down" : "chevron_up"
        onClicked: state.OnClickExpandBtn(card.height)
    }
}
