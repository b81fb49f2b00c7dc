// The base of pages that show the signed-in player. They redraw whenever the record changes.
#pragma once

#include "backend/player/current_player.h"
#include "foundation/pages/ui_handler.h"
#include "foundation/utils/avatars.h"
#include "foundation/utils/formatting.h"

namespace rummy {

class PlayerPage : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString nickName READ nickName NOTIFY Changed)
  Q_PROPERTY(QUrl picture READ picture NOTIFY Changed)
  // The colour of a colour avatar, drawn behind a plain figure; transparent for a picture.
  Q_PROPERTY(QString tint READ tint NOTIFY Changed)
  Q_PROPERTY(QString cash READ cash NOTIFY Changed)
  Q_PROPERTY(QString chips READ chips NOTIFY Changed)

 public:
  PlayerPage(engine::Scene& scene, const QString& view)
      : UIHandler(scene, view), player_(scene.Get<CurrentPlayer>()) {
    connect(&player_, &CurrentPlayer::onPlayerDataChanged, this, &PlayerPage::UpdatePlayerData);
    connect(this, &UIHandler::ShownChanged, this, &PlayerPage::RefreshData);
  }

  void RefreshData() { Q_EMIT Changed(); }
  // The record changed: the page draws it again.
  void UpdatePlayerData() { RefreshData(); }

  QString nickName() const { return record().NickName; }
  QUrl picture() const { return record().AvatarSprite; }
  QString tint() const {
    if (record().AvatarIndex != ProfilePicType::Colorcode) return "transparent";
    return avatharColourCode[AvatarIndexOf(record().AvatarUrl)];
  }
  QString cash() const { return GetAmountAbreviation(record().GoldVal); }
  QString chips() const { return GetAmountAbreviation(record().SilverVal); }

 protected:
  CurrentPlayer& player() const { return player_; }
  const BackendPlayerData& record() const { return player_.CurrentPlayerData; }

 private:
  CurrentPlayer& player_;
};

}  // namespace rummy
