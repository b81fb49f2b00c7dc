#include "app/window_gone.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rummy {
namespace {

// An X event of 32 bytes, as the display server sends each one.
struct XEvent {
  std::uint8_t response_type;
  std::uint8_t pad;
  std::uint16_t sequence;
  std::uint32_t event;
  std::uint32_t window;
  std::uint8_t rest[20];
};

TEST(WindowGoneTest, OnlyTheDestructionOfItsOwnWindowEndsTheProgramAndOnlyOnce) {
  QWindow window;
  window.create();
  const auto own = static_cast<std::uint32_t>(window.winId());
  int ends = 0;
  WindowGone gone(window, [&ends] { ++ends; });
  const auto Deliver = [&gone](const char* type, std::uint8_t kind, std::uint32_t of) {
    XEvent event{kind, 0, 1, of, of, {}};
    return gone.nativeEventFilter(type, &event, nullptr);
  };

  const struct {
    const char* type;
    std::uint8_t kind;
    std::uint32_t window;
  } others[] = {
      {"xcb_generic_event_t", 17, own + 1},  // another window destroyed
      {"xcb_generic_event_t", 18, own},      // its own window unmapped, not destroyed
      {"xcb_generic_event_t", 22, own},      // moved or resized
      {"windows_generic_MSG", 17, own},      // another display system's message
  };
  for (const auto& [type, kind, of] : others) {
    EXPECT_FALSE(Deliver(type, kind, of));
    EXPECT_EQ(ends, 0) << type << " " << int(kind);
  }

  EXPECT_FALSE(Deliver("xcb_generic_event_t", 17 | 0x80, own)) << "Qt still sees the event";
  EXPECT_EQ(ends, 1);
  Deliver("xcb_generic_event_t", 17, own);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace rummy
