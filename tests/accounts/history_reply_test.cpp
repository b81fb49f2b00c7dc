/*
 * Feeds reply bodies to `ReadHistoryReply` and checks what it makes of them. The first test pairs
 * codes and shapes of reply with outcomes; the second builds well-formed pages to check the row's
 * type and the way to the next page.
 */
#include <gmock/gmock.h>

#include "accounts/wallet/history_handler.h"

namespace rummy {
namespace {

using Outcome = HistoryReply::Outcome;

TEST(HistoryReplyTest, OnlyTheNumber200ListsRowsAndOnlyTheNumber201IsAnError) {
  // The same good rows go with the different codes, so that the code alone decides those cases.
  // 200.0 is the same JSON number as 200, while the text "200" and the number 200.5 are not.
  const QString rows = R"("success":{"data":[{"transaction_amount":"50"}]})";
  const struct {
    bool ok;
    QString body;
    Outcome outcome;
  } cases[] = {
      {false, "{}", Outcome::Failed},
      {true, R"({"code":200,)" + rows + "}", Outcome::Rows},
      {true, R"({"code":200.0,)" + rows + "}", Outcome::Rows},
      {true, R"({"code":201,)" + rows + "}", Outcome::Error},
      {true, R"({"code":"200",)" + rows + "}", Outcome::NoData},
      {true, R"({"code":"201",)" + rows + "}", Outcome::NoData},
      {true, R"({"code":200.5,)" + rows + "}", Outcome::NoData},
      {true, R"({"code":500,)" + rows + "}", Outcome::NoData},
      {true, R"({)" + rows + "}", Outcome::NoData},
      {true, R"({"code":null,)" + rows + "}", Outcome::NoData},
      {true, R"({"code":200})", Outcome::NoData},
      {true, R"({"code":200,"success":{"data":{}}})", Outcome::NoData},
      {true, R"([200])", Outcome::NoData},
      {true, "<html>busy</html>", Outcome::NoData},
      {true, "", Outcome::NoData},
  };
  for (const auto& [ok, body, outcome] : cases) {
    EXPECT_EQ(ReadHistoryReply(ok, body).outcome, outcome) << body.toStdString();
  }
}

TEST(HistoryReplyTest, AnEmptyTypeReadsDepositAndOnlyAPageBeforeTheLastOfMoreThanNineLeadsOn) {
  const auto page = [](int current, int last, int total) {
    return ReadHistoryReply(true, QString(R"({"code":200,"success":{"data":[{"trans_type":""}],)"
                                          R"("next_page_url":"/next","current_page":%1,)"
                                          R"("last_page":%2,"total":%3}})")
                                      .arg(current)
                                      .arg(last)
                                      .arg(total));
  };
  EXPECT_EQ(page(1, 2, 10).rows.front().toMap()["trans_type"], "Deposit");
  // The reply names "/next" in all these cases. Page 1 of 2 leads on with a total of 10 but not
  // with 9, and page 2 of 2 does not even with 40.
  EXPECT_EQ(page(1, 2, 10).next_page, "/next");
  EXPECT_EQ(page(1, 2, 9).next_page, "");
  EXPECT_EQ(page(2, 2, 40).next_page, "");
}

}  // namespace
}  // namespace rummy
