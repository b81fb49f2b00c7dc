/*
 * Checks the text and number helpers by tables of input and expected result, along with the
 * command lines built for the backend's scripts. The cases sit on the edges: halves, unit limits,
 * characters of two code units, impossible dates and values outside a range. The tests are
 * independent of one another, but the default locale is shared by the whole process, so the test
 * that changes it puts it back.
 */
#include "foundation/utils/formatting.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <tuple>

#include "foundation/constants/build_info.h"
#include "foundation/constants/script_commands.h"
#include "foundation/constants/static_strings.h"
#include "foundation/utils/avatars.h"
#include "foundation/utils/common_functions.h"
#include "support/printers.h"

namespace rummy {
namespace {

TEST(Formatting, AmountsTakeTheirShortForms) {
  // Below a thousand two decimals are shown, so 999.999 rounds up to 1000.00 without changing its
  // form. From there whole numbers are shown and halves go to the even neighbour: 2500.5 gives
  // 2500, 2501.5 gives 2502. The unit is chosen before rounding, so 9999999 is 99.99999 L and
  // reads 100 L, not 1 Cr.
  const std::pair<double, const char*> indian[] = {
      {50, "50.00"}, {999.999, "1000.00"}, {2500.5, "2500"},   {2501.5, "2502"},
      {1e5, "1 L"},  {150000, "1.5 L"},    {9999999, "100 L"}, {25e6, "2.5 Cr"}};
  for (const auto& [value, text] : indian) EXPECT_EQ(GetAmountAbreviation(value), text);
  const std::pair<double, const char*> western[] = {{999, "999"}, {1e3, "1 K"}, {15e5, "1.5 M"}};
  for (const auto& [value, text] : western) EXPECT_EQ(GetAmountAbreviation(value, false), text);
  // Shown with the current locale's decimal separator.
  const QLocale before;
  // `before` holds the default as it was when it was constructed, so it can be restored after the
  // German cases.
  QLocale::setDefault(QLocale(QLocale::German));
  const std::tuple<double, bool, const char*> german[] = {
      {50, true, "50,00"}, {150000, true, "1,5 L"}, {2500.5, true, "2500"}, {1500, false, "1,5 K"}};
  for (const auto& [value, indian, text] : german) {
    EXPECT_EQ(GetAmountAbreviation(value, indian), text);
  }
  QLocale::setDefault(before);
  // Exactly 1024 still counts as bytes; 1536 / 1024 gives 1.5 in the next unit.
  EXPECT_EQ(ToPrettySize(1024, true, 1), "1024B");
  EXPECT_EQ(ToPrettySize(1536, true, 1), "1.5Kb");
}

TEST(Formatting, ANameIsCutByCharactersAndNeverWithinAnEmoji) {
  // The limit of ten counts code points, not the UTF-16 units of a QString, in which one of these
  // emojis takes two. Ten emojis therefore pass whole, and the last name keeps nine letters and
  // the emoji before the dots.
  const std::pair<QString, QString> cases[] = {
      {"राहुल 😀", "राहुल 😀"},
      {"Asha Rao Kumari", "Asha Rao K..."},
      {"😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀😀"},
      {"😀😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀😀..."},
      {"abcdefghi😀x", "abcdefghi😀..."},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(GetTruncatedPlayerName(name, 10), shown);
  // Five Devanagari code points, a space and one emoji make 7, although the string holds 8 UTF-16
  // units.
  EXPECT_EQ(CharacterCount("राहुल 😀"), 7);
  EXPECT_EQ(LeftCharacters("😀a😀", 2), "😀a");
}

TEST(Formatting, DatesAreReadDayFirstAndNonsenseIsNoDate) {
  // Day first is tried before month first: 03/04 stays the third of April, while 12/31 has no
  // month 31 and is turned round. Two-digit years split between the centuries, 20 giving 2020 and
  // 75 giving 1975. The 31st of February fits neither order.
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
  // The highest index that counts is 11; 12 is already outside and falls back to 0.
  EXPECT_EQ(AvatarIndexOf("11"), 11);
  for (const char* text : {"12", "-1", "", "https://example.com"})
    EXPECT_EQ(AvatarIndexOf(text), 0);
}

TEST(Formatting, RoundingToAMultipleGoesTheWayAsked) {
  using FloatExtensions::ROUNDING;
  using FloatExtensions::ToNearestMultiple;
  struct Case {
    float value;
    ROUNDING towards;
    float by_five;   // Whole multiple 5.
    float by_tenth;  // Multiple 0.1, in hundredths.
  };
  // CLOSEST sends halves to the even multiple: 12.5 / 5 is 2.5 and gives 10, 17.5 / 5 is 3.5 and
  // gives 20. DOWN means towards minus infinity, so -0.31 becomes -5 and -0.4 and does not move
  // towards zero.
  const Case cases[] = {
      {12.0f, ROUNDING::UP, 15, 12.0f},      {12.0f, ROUNDING::DOWN, 10, 12.0f},
      {12.5f, ROUNDING::CLOSEST, 10, 12.5f}, {17.5f, ROUNDING::CLOSEST, 20, 17.5f},
      {0.25f, ROUNDING::CLOSEST, 0, 0.2f},   {0.35f, ROUNDING::CLOSEST, 0, 0.4f},
      {0.31f, ROUNDING::UP, 5, 0.4f},        {-0.31f, ROUNDING::DOWN, -5, -0.4f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ToNearestMultiple(c.value, 5, c.towards), c.by_five) << c.value;
    EXPECT_FLOAT_EQ(ToNearestMultiple(c.value, 0.1f, c.towards), c.by_tenth) << c.value;
  }
  EXPECT_EQ(ToPrettySize(3 * ConverterExtension::OneGb / 2, true, 2), "1.5Gb");
  EXPECT_EQ(ToPrettySize(ConverterExtension::OneTb * 2, false, 0), "2");
}

TEST(Formatting, NumbersRemapWithoutClampingAndColoursWithin) {
  EXPECT_FLOAT_EQ(InverseLerpFloat(10, 20, 15), 0.5f);
  EXPECT_FLOAT_EQ(LerpFloat(10, 20, 0.25f), 12.5f);
  // 15 lies 1.5 times along 0 to 10, and 100 + 1.5 * 100 is 250. The colours below stop at their
  // ends instead, so 30 gives `to`.
  EXPECT_FLOAT_EQ(ReMapFloat(0, 10, 100, 200, 15), 250);
  EXPECT_FLOAT_EQ(ReMapFloat(0, 10, 100, 200, -5), 50);
  const QColor from(0, 0, 0, 255);
  const QColor to(200, 100, 0, 55);
  EXPECT_EQ(ReMapColor(0, 10, from, to, 5), QColor(100, 50, 0, 155));
  EXPECT_EQ(ReMapColor(0, 10, from, to, 30), to);
  EXPECT_EQ(LerpColor(from, to, -1), from);
}

TEST(Formatting, BackendTimeStampsKeepTheirMilliseconds) {
  const QDateTime moment(QDate(2024, 3, 1), QTime(9, 5, 7, 123));
  EXPECT_EQ(moment.toString(StaticStrings::QtDateTimeFormat()), "20240301090507123");
}

TEST(Formatting, AScriptsLineIsTheFolderThenTheScriptCommandUnlessAWholePrefixIsGiven) {
  ScriptCommands commands;
  EXPECT_EQ(commands.Line(StaticStrings::MatchCreateECSCommand),
            "cd /var/www/brenvale/api && php artisan command:executeServerScript MatchCreate ");
  commands.Path = "cd /srv/backend";
  EXPECT_EQ(commands.Line(StaticStrings::GetABotECSCommand),
            "cd /srv/backend && php artisan command:executeServerScript GetABOT ");
  // A whole prefix wins over the folder set above, which no longer appears in the line.
  commands.prefix = "run";
  EXPECT_EQ(commands.Line(StaticStrings::MatchLogECSCommand), "run MatchLogs ");
}

TEST(Formatting, ABuildsScriptLinesStartInItsOwnDeploymentFolder) {
  ScriptableClass build;
  build.buildInfo.awsBasePath = "cd /opt/build";
  // The script names do not always follow the method names, as with AddWinAmountFromOpponent, so
  // the table pins the exact text.
  const std::pair<QString, const char*> lines[] = {
      {build.AddAmountToOpponentECSCommand(), "AddAmountToOpponent"},
      {build.AddWinningAmountToOpponentECSCommand(), "AddWinAmountFromOpponent"},
      {build.SubractAmountFromOpponentECSCommand(), "SubtractAmountFromOpponent"},
      {build.UpdateStaticesECSCommand(), "UpdateStaticsECS"},
      {build.MatchLogECSCommand(), "MatchLogs"},
      {build.MatchCreateECSCommand(), "MatchCreate"},
      {build.MatchPlayersECSCommand(), "MatchPlayer"},
      {build.GetBotECSCommand(), "GetABOT"}};
  for (const auto& [line, script] : lines) {
    EXPECT_EQ(line,
              QString("cd /opt/build && php artisan command:executeServerScript %1 ").arg(script));
  }
}

}  // namespace
}  // namespace rummy
