/*
 * Checks that the filled volume segments form an unbroken run from the first.
 */
#include <gmock/gmock.h>

#include "lobby/settings/settings_handler.h"

namespace rummy {
namespace {

TEST(VolumeController, FillsTheSegmentsUpToEightTimesTheVolume) {
  const struct {
    double volume;
    int filled;
  } cases[] = {{0, 1}, {0.12, 1}, {0.125, 2}, {0.5, 5}, {0.99, 8}, {1, 8}};
  // The count is the whole eighths in the volume plus one, at most eight: 0.12 gives 1, 0.125
  // gives 2, and both 0.99 and 1 give 8.
  for (const auto& [volume, filled] : cases) {
    const QList<bool> segments = VolumeController::Onvaluechange(volume);
    ASSERT_EQ(segments.size(), VolumeController::kSegments);
    EXPECT_EQ(segments.count(true), filled) << volume;
    EXPECT_FALSE(segments.mid(0, filled).contains(false)) << volume;
  }
}

}  // namespace
}  // namespace rummy
