/*
 * Moves the row of pages by drag, jump or glide. Each move goes through `MoveTo`, which also marks
 * the nearest page as selected. `current_` is the page the row is heading for, so it can differ
 * from `selected_` on the way.
 */
#include "table_client/social/emoji_pages.h"

namespace rummy {
namespace {

// Compared with a squared distance, so a glide ends within half a unit.
constexpr double kSnapSquared = 0.25;

}  // namespace

EmojiPages::EmojiPages(engine::Scene& scene, int count, double page_width)
    : ViewModel(scene), count_(std::max(count, 1)), width_(std::trunc(page_width)) {
  SetPage(0);
}

// The row is anchored at its middle, so that the middle page stands at zero.
double EmojiPages::PagePosition(int page) const {
  const int width = static_cast<int>(width_);
  // Three pages of 1000 stand at 1000, 0 and -1000; two stand at 500 and -500.
  const int x = width / 2 - count_ * width / 2 + page * width;
  return -x;
}

int EmojiPages::GetNearestPage() const {
  int nearest = 0;
  for (int page = 1; page < count_; ++page) {
    const auto distance = [&](int to) { return std::pow(PagePosition(to) - position_, 2); };
    if (distance(page) < distance(nearest)) nearest = page;
  }
  return nearest;
}

void EmojiPages::SetPageSelection(int aPageIndex) {
  if (aPageIndex == selected_) return;
  selected_ = aPageIndex;
  Q_EMIT Changed();
}

void EmojiPages::SetPage(int page) {
  glide_.Stop();
  current_ = Clamped(page);
  MoveTo(PagePosition(current_));
}

void EmojiPages::LerpToPage(int page) {
  current_ = Clamped(page);
  glide_to_ = PagePosition(current_);
  // A glide under way reads `glide_to_` at each frame, so it turns to the new page without a
  // restart.
  if (!glide_.IsRunning()) glide_ = tasks().Start(Glide());
}

void EmojiPages::BeginDrag() {
  dragging_ = false;
  glide_.Stop();
  position_at_press_ = position_;
}

void EmojiPages::DragTo(double travel) {
  // The swipe's clock starts with the first movement, not with the press.
  if (!std::exchange(dragging_, true)) {
    drag_began_at_ = scene().Now();
    drag_start_ = position_;
  }
  MoveTo(position_at_press_ + travel);
}

void EmojiPages::EndDrag() {
  if (!std::exchange(dragging_, false)) return LerpToPage(GetNearestPage());
  const double travel = drag_start_ - position_;
  const bool quick = scene().Now() - drag_began_at_ < kFastSwipeSeconds;
  // From 0 to -150 within 0.3 seconds is a travel of 150 and leads to the next page. A travel of a
  // full page or more goes to the nearest page instead.
  if (quick && std::abs(travel) > kFastSwipeDistance && std::abs(travel) < width_) {
    return LerpToPage(travel > 0 ? current_ + 1 : current_ - 1);
  }
  LerpToPage(GetNearestPage());
}

void EmojiPages::MoveTo(double position) {
  position_ = position;
  Q_EMIT Changed();
  SetPageSelection(GetNearestPage());
}

engine::Routine EmojiPages::Glide() {
  for (;;) {
    const double seconds = co_await engine::NextFrame();
    // The cap keeps a frame longer than 0.1 seconds from overshooting the target.
    const double share = std::min(kDecelerationRate * seconds, 1.0);
    const double position = position_ + (glide_to_ - position_) * share;
    if (std::pow(glide_to_ - position, 2) < kSnapSquared) break;
    MoveTo(position);
  }
  MoveTo(glide_to_);
}

}  // namespace rummy
