#include "app/window_gone.h"

#include <cstdint>

namespace rummy {
namespace {

// The X protocol's DestroyNotify event, as the display server sends it.
struct DestroyNotify {
  std::uint8_t response_type;
  std::uint8_t pad;
  std::uint16_t sequence;
  std::uint32_t event;
  std::uint32_t window;
};
constexpr std::uint8_t kDestroyNotify = 17;
// The high bit marks an event that another client sent.
constexpr std::uint8_t kSentByAClient = 0x80;

}  // namespace

bool WindowGone::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || !message) return false;
  const auto& event = *static_cast<const DestroyNotify*>(message);
  if ((event.response_type & ~kSentByAClient) != kDestroyNotify) return false;
  if (event.window != window_.winId() || !gone_) return false;
  // Once: the window cannot be destroyed twice.
  std::function<void()> gone = std::move(gone_);
  gone_ = nullptr;
  gone();
  return false;
}

}  // namespace rummy
