// The portrait edition's picker: the player chooses a colour, shown behind a plain figure, and a
// name. Nothing changes until they save.
#pragma once

#include "accounts/profile/avatar_picker.h"

namespace rummy {

class AvatharPortrait : public rummy::AvatharHandelar {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QStringList colours READ colours CONSTANT)
  // The colour chosen so far.
  Q_PROPERTY(QString sample READ sample NOTIFY Changed)

 public:
  explicit AvatharPortrait(engine::Scene& scene)
      : AvatharHandelar(scene, "Rummy/Accounts/profile/ColourPicker.qml") {}

  QStringList colours() const { return {avatharColourCode.begin(), avatharColourCode.end()}; }
  QString sample() const {
    return avatharColourCode[AvatarIndexOf(QString::number(selectedIndex()))];
  }

 private:
  void Store(int index) override { player().SetAvatarColorCode(index); }
};

}  // namespace rummy
