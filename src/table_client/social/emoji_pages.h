// The pages of the emoji picker: where the row of pages stands, and which page a swipe ends on.
#pragma once

#include "table_client/view_model.h"

namespace rummy {

class EmojiPages : public rummy::ViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int count READ count CONSTANT)
  Q_PROPERTY(double pageWidth READ pageWidth CONSTANT)
  // Where the row stands, from the place that shows the first page.
  Q_PROPERTY(double shift READ shift NOTIFY Changed)
  // The page nearest to the view, which its dot marks.
  Q_PROPERTY(int selected READ selected NOTIFY Changed)

 public:
  static constexpr double kFastSwipeSeconds = 0.3;
  static constexpr double kFastSwipeDistance = 100;
  static constexpr double kDecelerationRate = 10;

  EmojiPages(engine::Scene& scene, int count, double page_width);

  int count() const { return count_; }
  double pageWidth() const { return width_; }
  double position() const { return position_; }
  double shift() const { return position_ - PagePosition(0); }
  int currentPage() const { return current_; }
  int selected() const { return selected_; }
  bool IsGliding() const { return glide_.IsRunning(); }

  // The row's position that shows `page`.
  double PagePosition(int page) const;
  int GetNearestPage() const;
  // Marks the dot of `aPageIndex` as the selected one; the dot marked before goes back to plain.
  void SetPageSelection(int aPageIndex);
  Q_INVOKABLE void SetPage(int page);
  void LerpToPage(int page);
  Q_INVOKABLE void NextScreen() { LerpToPage(current_ + 1); }
  Q_INVOKABLE void PreviousScreen() { LerpToPage(current_ - 1); }

  // `travel` runs from where the pointer went down, positive to the right.
  Q_INVOKABLE void BeginDrag();
  Q_INVOKABLE void DragTo(double travel);
  Q_INVOKABLE void EndDrag();

 private:
  int Clamped(int page) const { return std::clamp(page, 0, count_ - 1); }
  void MoveTo(double position);
  engine::Routine Glide();

  int count_;
  double width_;
  double position_ = 0;
  int current_ = 0;
  int selected_ = -1;
  double glide_to_ = 0;
  engine::TaskHandle glide_;
  bool dragging_ = false;
  double drag_began_at_ = 0;
  double drag_start_ = 0;
  double position_at_press_ = 0;
};

}  // namespace rummy
