/*
 * Checks the backend's timestamps against Qt's own local time, in a fixed time zone that the
 * fixture sets and afterwards puts back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "backend/access/match_functions.h"
#include "foundation/constants/static_strings.h"
#include "platform/engine/virtual_scheduler.h"

namespace rummy::test {
namespace {

// A zone with summer time, so that both halves of the year are seen.
class InZone : public testing::Test {
 protected:
  InZone() : old_(std::getenv("TZ") ? std::getenv("TZ") : "") {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // The C library takes up a changed TZ for certain only after tzset.
    tzset();
  }
  ~InZone() override {
    old_.empty() ? unsetenv("TZ") : setenv("TZ", old_.c_str(), 1);
    tzset();
  }

 private:
  std::string old_;
};

TEST_F(InZone, BackendTimesAreLocalToTheMillisecond) {
  engine::VirtualScheduler clock;
  // Small steps try the milliseconds; the 180 days lead from January into July and so into summer
  // time.
  for (const double step : {0.0, 0.001, 0.998, 1.5, 180 * 86400.0, 59.25}) {
    clock.Advance(step);
    const QString expected =
        clock.UtcNow().toLocalTime().toString(StaticStrings::QtDateTimeFormat());
    EXPECT_EQ(BackendTimestamp(clock), expected);
  }
  EXPECT_EQ(BackendTimestamp(clock).left(8), "20250714");
}

}  // namespace
}  // namespace rummy::test
