// Every colour, size and font of the game. Sizes are stage units.
pragma Singleton
import QtQuick

QtObject {
    id: theme

    // Grounds, from the darkest up.
    readonly property color night: "#070C1F"
    readonly property color well: "#0B1330"
    readonly property color panel: "#141F47"
    readonly property color raised: "#22326B"
    readonly property color outline: "#364A8F"
    readonly property color scrim: "#CC040817"
    readonly property color glass: "#B3070C1F"
    readonly property color felt: "#0E6B43"

    readonly property color text: "#FFFFFF"
    readonly property color textMuted: "#AAB6DD"
    readonly property color textFaint: "#7482B3"
    readonly property color textOnGold: "#231603"

    // Gold marks the main action; green, amber and red only ever show a state.
    readonly property color gold: "#F5BE45"
    readonly property color goldLight: "#FFE08A"
    readonly property color goldDark: "#B87A14"
    readonly property color good: "#3DD68C"
    readonly property color warning: "#FFB224"
    readonly property color bad: "#FF6369"

    readonly property string fontFamily: "Inter"
    readonly property string suitFontFamily: "DejaVu Sans"
    readonly property int fontCaption: 28
    readonly property int fontSmall: 32
    readonly property int fontBody: 38
    readonly property int fontLarge: 46
    readonly property int fontTitle: 58
    readonly property int fontDisplay: 84

    readonly property int stageLong: 2340
    readonly property int stageShort: 1080
    readonly property int touch: 96
    readonly property int control: 108
    readonly property int icon: 52
    readonly property int gap: 24
    readonly property int margin: 56
    readonly property int radius: 24
    readonly property int radiusLarge: 40
    readonly property int line: 3
    readonly property real disabledOpacity: 0.4
    // The tab bar along the foot of a portrait lobby.
    readonly property int tabBar: 220
    // Where a page drawn within a portrait tab begins.
    readonly property int sheetTop: 1000

    // Milliseconds.
    readonly property int quick: 100
    readonly property int smooth: 250
    // The decorations that move by themselves move without end, on one clock of their own: all of
    // them step in the same frames, and at a lower rate than the table, since each frame of a
    // lobby costs a share of a core on the software renderer. It ticks only while one of them is
    // awake (`DecorationTime`), so that a screen without them draws nothing.
    readonly property int decorationFramesPerSecond: 20
    property int decorationsAwake: 0
    // Seconds, counted only while the clock ticks.
    property real decorationSeconds: 0
    readonly property Timer decorationClock: Timer {
        interval: Math.round(1000 / theme.decorationFramesPerSecond)
        repeat: true
        running: theme.decorationsAwake > 0
        onTriggered: theme.decorationSeconds += interval / 1000
    }

    // Screen pixels per stage unit, kept up to date by the window so that pictures stay sharp.
    property real pixelScale: 1
    // The part of the window that no notch, rounded corner or bar of the system covers, in shares
    // of the window's width and height; kept up to date by the window.
    property rect safeArea: Qt.rect(0, 0, 1, 1)

    // The page that an item is drawn on: the nearest item above it that holds one. A decoration
    // moves only while its page is in front, where it can be seen.
    function pageOf(item: Item): var {
        for (let above = item ? item.parent : null; above; above = above.parent) {
            if (above.page !== undefined && above.page !== null && above.page.front !== undefined)
                return above.page;
        }
        return null;
    }

    function picture(name: string): url {
        return name === "" ? "" : "qrc:/pictures/" + name + ".svg";
    }
    // The picture with each pixel multiplied by the colour.
    function tintedPicture(name: string, tint: color): url {
        return name === "" ? "" : "image://tinted/" + tint.toString().slice(1) + "/" + name;
    }
}
