// Lets the player choose a picture and a name. Nothing changes until they save.
#pragma once

#include "accounts/profile/player_page.h"
#include "foundation/pages/ui_controller.h"
#include "foundation/utils/avatars.h"
#include "foundation/utils/formatting.h"

namespace rummy {

class AvatharHandelar : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY Changed)
  Q_PROPERTY(QString playerName READ playerName WRITE SetPlayerName NOTIFY Changed)
  Q_PROPERTY(int count READ count CONSTANT)

 public:
  explicit AvatharHandelar(engine::Scene& scene)
      : PlayerPage(scene, "Rummy/Accounts/profile/AvatarPicker.qml") {}

  void ShowMe() override {
    selected_index_ = AvatarIndexOf(record().AvatarUrl);
    player_name_ = nickName();
    UIHandler::ShowMe();
    ResetToggle();
  }

  // Only the picture of the record's index is shown chosen.
  void ResetToggle() { Q_EMIT Changed(); }
  // A press on a picture chooses it; nothing is stored before the player saves.
  Q_INVOKABLE void SelectPicture(int id) {
    if (id < 0 || id >= count()) return;
    selected_index_ = id;
    Q_EMIT Changed();
  }

  // The profile and the lobby show the record as it stands once the picker closes.
  void HideMe() override {
    UIHandler::HideMe();
    for (UIHandler* page : {ui().profile.data(), ui().mainmenu.data()}) {
      if (auto* shown = qobject_cast<PlayerPage*>(page)) shown->RefreshData();
    }
  }

  // The services keep a name of up to this many characters, in any script.
  static constexpr int kLongestName = 25;

  const QString& playerName() const { return player_name_; }
  // A character past the limit is not taken, and the field shows the name as kept.
  void SetPlayerName(const QString& name) {
    player_name_ = LeftCharacters(name, kLongestName);
    Q_EMIT Changed();
  }

  Q_INVOKABLE void SetProfilePicture() {
    if (!player_name_.isEmpty() && player_name_ != nickName()) player().SetNickName(player_name_);
    Store(selected_index_);
    HideMe();
  }

  int count() const { return kAvatarCount; }
  int selectedIndex() const { return selected_index_; }

 protected:
  AvatharHandelar(engine::Scene& scene, const QString& view) : PlayerPage(scene, view) {}
  virtual void Store(int index) { player().SetAvatarIndex(index); }

 private:
  int selected_index_ = 0;
  QString player_name_;
};

}  // namespace rummy
