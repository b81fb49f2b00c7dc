// One card on the table. It is told where to be and how long to take; QML draws the way there.
// Sprites are made once and shown again and again, so no move creates anything.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QEasingCurve>
#include <QRectF>

#include "table_client/cards/card_face.h"

namespace rummy {

struct Motion {
  double seconds = 0;
  QEasingCurve::Type easing = QEasingCurve::OutQuad;
  // How long the size and the tilt take to change; below zero, four fifths of the way.
  double resize_seconds = -1;

  double ResizeSeconds() const { return resize_seconds < 0 ? seconds * 0.8 : resize_seconds; }
};

class CardSprite : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(rummy::CardFace face READ face NOTIFY FaceChanged)
  Q_PROPERTY(bool shown READ IsShown NOTIFY ShownChanged)
  Q_PROPERTY(int layer READ layer NOTIFY LayerChanged)
  Q_PROPERTY(QRectF place READ place NOTIFY moved)
  Q_PROPERTY(double tilt READ tilt NOTIFY moved)

 public:
  const CardFace& face() const { return face_; }
  bool IsShown() const { return shown_; }
  int layer() const { return layer_; }
  // Where the card is, or is on its way to.
  QRectF place() const { return place_; }
  // Degrees, clockwise.
  double tilt() const { return tilt_; }

  // The theme and the wild rank that the cards it is given are drawn with: those of `scene`, and
  // the owner's `wild_rank`, which must outlive the sprite. Without them, the shipped theme, and
  // only printed jokers are wild.
  void DrawIn(const engine::Scene& scene, const int& wild_rank);

  void Show(const CardFace& face, QRectF place, double tilt = 0);
  void Hide();
  // Lays the card at `place` at once, full size there, and shows it.
  void UpdateParentHolder(QRectF place, double tilt = 0);
  void MoveTo(QRectF place, Motion motion = {}, double tilt = 0);
  void SetLayer(int layer);
  void SetFace(const CardFace& face);
  // The card it was last given; a blank one shows only the back.
  const CardData& GetCardData() const { return card_; }
  void ShowBackImage();
  // Draws `card`. With a flip, the card turns up plain, unless the wild card's mark and glow are
  // to come at the flip; without, it is drawn at once and marked if wild.
  void SetCardModel(const CardData& card, bool canFlipAnimate, bool canShowCutJokerAtFlip = false,
                    bool canHighlightCutJoker = false);
  // Marks the card if it is wild by its rank, and makes any wild card glow if asked to.
  void ShowCutJoker(bool canHighlightCutJoker);
  // Flips from the back to `face`. While a flip runs the card shows `face` at once, unturned.
  void ToFront(const CardFace& face);
  // Turns the front edge-on, then shows `back` and turns it open. Nothing while a flip runs.
  void ToBack(const CardFace& back);
  bool isFlipActive() const { return flip_active_; }
  // Ends any flip, so that the next one runs.
  void ResetCard();
  // Puts the card away, showing a blank back, ready to be shown again.
  void DisableThisCard();
  // Gives the card a new size where it stands, at once.
  void SetCardSize(int width, int height);
  QRectF GetFrontCardRect() const { return place_; }
  // The cards are drawn without shadows: there is none to show or hide.
  void SetCardShadow(bool /*toShow*/) {}
  // A glow that points the card out.
  void SetAsHighlighCard() { Q_EMIT highlighted(); }
  // The drawing tells when a turn up has ended...
  Q_INVOKABLE void FlipEnded();
  // ...and when a turn down has shown the front edge-on.
  Q_INVOKABLE void FrontTurnedAway();

 Q_SIGNALS:
  void FaceChanged();
  void ShownChanged();
  void LayerChanged();
  // QML can handle only signals that begin with a small letter.
  void moved(int milliseconds, int easing, int resizeMilliseconds);
  void flipped();
  // Asks for the turn from the front to the back.
  void turnedDown();
  // Asks for a glow that points the card out.
  void highlighted();
  // Asks for the swelling of a card that won.
  void celebrated();

 private:
  CardFace Drawn(const CardData& card, int wild_rank) const;
  int WildRank() const { return wild_rank_ ? *wild_rank_ : kNoWildRank; }

  const engine::Scene* scene_ = nullptr;
  const int* wild_rank_ = nullptr;
  CardData card_{};
  CardFace face_;
  QRectF place_;
  double tilt_ = 0;
  int layer_ = 0;
  bool shown_ = false;
  bool flip_active_ = false;
  CardFace back_;
};

}  // namespace rummy
