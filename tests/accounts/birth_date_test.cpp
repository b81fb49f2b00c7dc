#include "accounts/profile/birth_date.h"

#include <gmock/gmock.h>

namespace rummy {
namespace {

// The age runs from the midnight of the picked date to the moment of the answer.
TEST(BirthDateTest, OnlyADateOfMoreThanEighteenYearsOf365DaysIsTaken) {
  const QDate today(2026, 12, 29);
  const QString adult = today.addDays(-6570).toString("M/d/yyyy");
  for (const auto& [picked, at, taken] : std::vector<std::tuple<QString, QTime, bool>>{
           {adult, QTime(0, 0, 1), true},
           {adult, QTime(0, 0), false},
           {today.addDays(-6569).toString("M/d/yyyy"), QTime(23, 59, 59), false},
           {"12/31/1990", QTime(12, 0), true},
           {"31/12/1990", QTime(12, 0), false},
           {"2/30/1990", QTime(12, 0), false},
           {"", QTime(12, 0), false},
       }) {
    SCOPED_TRACE(picked.toStdString() + " at " + at.toString().toStdString());
    const std::optional<QString> date = AdultBirthDate(picked, QDateTime(today, at));
    EXPECT_EQ(date.has_value(), taken);
  }
  EXPECT_EQ(AdultBirthDate("12/31/1990", QDateTime(today, QTime(12, 0))), "31/12/1990");
  // The month and the day come with or without their leading zeros.
  for (const QString picked : {"01/5/1990", "01/05/1990", "1/5/1990", "1/05/1990"}) {
    EXPECT_EQ(AdultBirthDate(picked, QDateTime(today, QTime(12, 0))), "05/01/1990")
        << picked.toStdString();
  }
}

}  // namespace
}  // namespace rummy
