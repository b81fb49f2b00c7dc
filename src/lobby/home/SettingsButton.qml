// The lobby's settings button: a whole turn forward as the settings open, and back as they close.
import QtQuick
import Rummy.Theme
import Rummy.Lobby

IconButton {
    id: settings

    required property MainMenuHandler page

    function onClickSettingsButton() {
        turn.restart();
    }
    function onClickSettingsCloseMainMenu() {
        turnBack.restart();
    }

    objectName: "settingsButton"
    text: qsTr("Settings")
    iconName: "settings"
    onClicked: {
        onClickSettingsButton();
        page.OpenSettings();
    }

    RotationAnimation { id: turn; target: settings; from: 0; to: 360; duration: 500 }
    RotationAnimation { id: turnBack; target: settings; from: 0; to: -360; direction: RotationAnimation.Counterclockwise; duration: 500 }
    Connections {
        target: settings.page
        function onSettingsClosed() { settings.onClickSettingsCloseMainMenu(); }
    }
}
