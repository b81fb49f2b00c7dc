// Where the bands of light of the Points, Pool and Deals cards end their crossing, in four seconds,
// and how long each waits before its first.
import QtQuick

QtObject {
    readonly property var pointRummyShine: ({ to: 300, delay: 2.5 })
    readonly property var poolRummyShine: ({ to: 250, delay: 1 })
    readonly property var dealRummyShine: ({ to: 250, delay: 1 })
    readonly property real seconds: 4

    // By the card's place in the carousel; the practice card has none.
    function shineOf(card: int): var {
        return [null, pointRummyShine, poolRummyShine, dealRummyShine][card] ?? null;
    }
}
