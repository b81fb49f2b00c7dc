// An emoji that flies from one seat to another, does its trick there, and is gone.
import QtQuick
import Rummy.Theme

Picture {
    id: emoji

    required property string kind
    required property point from
    required property point to
    readonly property var remains: ({ "egg": "egg_splat", "tomato": "tomato_splat", "missile": "burst", "rocket": "burst", "balloon": "burst" })

    width: 140
    height: 140
    x: from.x - width / 2
    y: from.y - height / 2
    name: "emoji/" + kind

    SequentialAnimation {
        running: true
        onFinished: emoji.destroy()

        ParallelAnimation {
            NumberAnimation { target: emoji; property: "x"; to: emoji.to.x - emoji.width / 2; duration: 1000; easing.type: Easing.OutQuad }
            NumberAnimation { target: emoji; property: "y"; to: emoji.to.y - emoji.height / 2; duration: 1000; easing.type: Easing.OutQuad }
        }
        PropertyAction { target: emoji; property: "name"; value: "emoji/" + (emoji.remains[emoji.kind] ?? emoji.kind) }
        NumberAnimation { target: emoji; property: "rotation"; from: 30; to: 0; duration: emoji.kind === "gun" ? 4700 : 1700; easing.type: Easing.OutElastic }
        NumberAnimation { target: emoji; property: "opacity"; to: 0; duration: 300 }
    }
}
