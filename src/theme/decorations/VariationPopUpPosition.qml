// Keeps `item` at the place of `target`, moved by the offsets, in the coordinates of the item's
// parent. The place is worked out again whenever the target moves or `moving` changes (the scene
// binds it to whatever carries the target along), so it follows without a frame of its own.
import QtQuick

QtObject {
    id: follow

    required property Item item
    property Item target
    property real moving
    property real offsetX
    property real offsetY

    readonly property point place: {
        void follow.moving;
        if (!follow.target)
            return Qt.point(follow.item.x, follow.item.y);
        void follow.target.x;
        void follow.target.y;
        return follow.target.mapToItem(follow.item.parent, follow.offsetX, follow.offsetY);
    }

    readonly property Binding atX: Binding { target: follow.item; property: "x"; value: follow.place.x; when: follow.target !== null }
    readonly property Binding atY: Binding { target: follow.item; property: "y"; value: follow.place.y; when: follow.target !== null }
}
