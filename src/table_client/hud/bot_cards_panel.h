// The panel that slides up with the computer players' hands. A phone holds another seat's cards
// only from the result on, so the panel has cards to show then and at no other time.
#pragma once

#include "foundation/utils/local_transform.h"
#include "table_client/result/score_card.h"

namespace rummy {

struct BotHand {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QVariantList groups MEMBER groups)

 public:
  QString name{};
  QVariantList groups{};  // Each a list of faces.

  bool operator==(const BotHand&) const = default;
};

class BotCardsPannel : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QPointF position READ position NOTIFY Moved)
  Q_PROPERTY(bool open MEMBER open_ NOTIFY Changed)
  Q_PROPERTY(QVariantList BotcardHolder READ BotcardHolder NOTIFY Changed)

 public:
  static constexpr double kSlideSeconds = 1;
  static constexpr QPointF kShown{0, 0};
  static constexpr QPointF kHidden{0, 2000};

  BotCardsPannel(engine::Scene& scene, const TableSnapshot& table);

  Q_INVOKABLE void ShowWindow();
  Q_INVOKABLE void HideWindow();
  // Takes the hands of the computer players from the table while it shows the result, and
  // empties the holder in every other phase.
  void Refresh();
  void CleareBotCards() { Set(hands_, {}); }

  QPointF position() const { return transform_.localPosition(); }
  const std::vector<BotHand>& hands() const { return hands_; }
  QVariantList BotcardHolder() const { return AsModel(hands_); }

 Q_SIGNALS:
  void Moved();

 private:
  const TableSnapshot& table_;
  LocalTransform transform_;
  std::vector<BotHand> hands_;
  bool open_ = false;
};

}  // namespace rummy
