// A symbol of the icon set.
import QtQuick

Picture {
    property string icon
    // "" for white, "dark" or "gold".
    property string tone
    property int size: Theme.icon

    width: size
    height: size
    name: icon === "" ? "" : "icons/" + (tone === "" ? "" : tone + "/") + icon
}
