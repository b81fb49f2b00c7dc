#include "foundation/utils/formatting.h"

#include <gtest/gtest.h>

#include "foundation/constants/static_strings.h"
#include "foundation/utils/avatars.h"
#include "support/printers.h"

namespace rummy {
namespace {

TEST(Formatting, AmountsTakeTheirShortForms) {
  const std::pair<double, const char*> indian[] = {
      {50, "50.00"}, {999.999, "1000.00"}, {2500.5, "2500"},   {2501.5, "2502"},
      {1e5, "1 L"},  {150000, "1.5 L"},    {9999999, "100 L"}, {25e6, "2.5 Cr"}};
  for (const auto& [value, text] : indian) EXPECT_EQ(GetAmountAbreviation(value), text);
  const std::pair<double, const char*> western[] = {{999, "999"}, {1e3, "1 K"}, {15e5, "1.5 M"}};
  for (const auto& [value, text] : western) EXPECT_EQ(GetAmountAbreviation(value, false), text);
  EXPECT_EQ(ToPrettySize(1024, true, 1), "1024B");
  EXPECT_EQ(ToPrettySize(1536, true, 1), "1.5Kb");
}

TEST(Formatting, DatesAreReadDayFirstAndNonsenseIsNoDate) {
  const std::pair<const char*, const char*> cases[] = {{"03/04/2020", "03/04/2020"},
                                                       {"3/4/20", "03/04/2020"},
                                                       {"3/4/75", "03/04/1975"},
                                                       {"12/31/1990", "31/12/1990"},
                                                       {"19901231", "31/12/1990"},
                                                       {"31/02/1990", "none"},
                                                       {"soon", "none"}};
  for (const auto& [text, date] : cases) EXPECT_EQ(ChangeDateFormat(text).value_or("none"), date);
}

TEST(Formatting, TheMailPatternTellsAddressesFromOtherTexts) {
  for (const char* good : {"asha@example.com", "a.b+c@mail.example.in"}) {
    EXPECT_TRUE(Matches(good, StaticStrings::MatchEmailPattern)) << good;
  }
  for (const char* bad : {"Asha@example.com", "a..b@example.com", "a.@example.com", "a@1x.com"}) {
    EXPECT_FALSE(Matches(bad, StaticStrings::MatchEmailPattern)) << bad;
  }
}

TEST(Formatting, AnAvatarTextThatIsNoIndexGivesTheFirstPicture) {
  EXPECT_EQ(AvatarIndexOf("11"), 11);
  for (const char* text : {"12", "-1", "", "https://example.com"})
    EXPECT_EQ(AvatarIndexOf(text), 0);
}

}  // namespace
}  // namespace rummy
