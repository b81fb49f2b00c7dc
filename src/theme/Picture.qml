// One of the game's pictures, drawn at the resolution of the screen. Give it a width and a height.
import QtQuick

Image {
    // Its path under pictures/, without the extension. Any other image goes in `source`.
    property string name

    source: Theme.picture(name)
    sourceSize.width: Math.max(1, Math.ceil(width * Theme.pixelScale))
    sourceSize.height: Math.max(1, Math.ceil(height * Theme.pixelScale))
    fillMode: Image.PreserveAspectFit
}
