// The left of a table picker: the mode, its picture, and for Pool the points that end the game.
import QtQuick
import Rummy.Theme
import Rummy.Lobby

Column {
    id: column

    required property int mode
    required property int poolPoint
    readonly property var modes: [GameModeSelection.Points, GameModeSelection.Pool, GameModeSelection.Deals]
    readonly property int modeIndex: Math.max(modes.indexOf(mode), 0)

    signal modeChosen(int mode)
    signal poolPointChosen(int points)

    width: 860
    spacing: 40

    Segments {
        objectName: "mode"
        width: parent.width
        options: [qsTr("Points"), qsTr("Pool"), qsTr("Deals")]
        current: column.modeIndex
        onChosen: index => column.modeChosen(column.modes[index])
    }
    Picture { width: parent.width; height: 540; name: "lobby/" + ["points", "pool", "deals"][column.modeIndex] }
    Segments {
        objectName: "pool"
        visible: column.mode === GameModeSelection.Pool
        width: parent.width
        options: [qsTr("101 Pool"), qsTr("201 Pool")]
        current: column.poolPoint === 101 ? 0 : 1
        onChosen: index => column.poolPointChosen([101, 201][index])
    }
}
