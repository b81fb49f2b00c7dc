// A table server, a player or a stranger reaches for more than is theirs: money beyond a pot,
// another player's counts, another player's photos.

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "services/two_players.h"
#include "support/message_trap.h"

namespace rummy::test {
namespace {

using json::Node;
using services::Currency;

struct Overreach : TwoPlayers {
  http::Response Send(const QByteArray& method, const QString& address, const QByteArray& body,
                      const QString& ticket) {
    http::Request request{method, QUrl(address), {}, body};
    if (!ticket.isEmpty()) request.headers["authorization"] = "Bearer " + ticket.toUtf8();
    return web.Answer(request);
  }
  Node Call(const QString& operation, const Node& argument, const QString& ticket) {
    return Node::Parse(
               Send("POST", "http://127.0.0.1:8470/backend/" + operation, argument.ToJson(), ticket)
                   .body)
        .value_or(Node());
  }
  Node Function(const QString& ticket, const QString& name, const Node& parameter) {
    return Call("ExecuteFunction",
                Node::Object({{"FunctionName", name}, {"FunctionParameter", parameter}}), ticket);
  }
  // What the table server asks of a player's stake in the match `token`, in rupees of cash.
  Node Money(const char* function, const char* amount_name, double rupees, const QString& player,
             const QString& token) {
    return Function(server, function,
                    Node::Object({{"cashType", 0},
                                  {amount_name, rupees},
                                  {"isBot", 0},
                                  {"playerID", player},
                                  {"matchToken", token}}));
  }
};

// A table server that asks for more than the pot holds mints nothing, and is not told to ask
// again; the stakes go back to their players once the match has been idle for the hour.
TEST_F(Overreach, APotPaysOutNoMoreThanWasStakedInIt) {
  const MessageTrap messages;
  const qsizetype before = MessageTrap::Kept().count("Refused to take");
  const QString token = domain.matches.Create("POINTRUMMY", Currency::Cash, false);
  for (const QString& player : {asha, bala}) {
    host.Fund(player, 100);
    ASSERT_EQ(Money("SubtractAmountFromOpponentECS", "amount", 80, player, token)["ExecutionError"]
                  .Text(),
              "");
  }
  struct Case {
    const char* function;
    const char* amount_name;
    double rupees;
    QString token;
  };
  const Case cases[] = {
      {"AddWinningAmountOpponentECS", "winAmount", 1000, token},
      {"AddAmountToOpponentECS", "amount", 160.03, token},
      // Entries taken before a match has its token lie in the unnamed pot, which is empty.
      {"AddAmountToOpponentECS", "amount", 50, ""},
      {"AddWinningAmountOpponentECS", "winAmount", 50, ""},
  };
  for (const Case& c : cases) {
    const Node reply = Money(c.function, c.amount_name, c.rupees, asha, c.token);
    EXPECT_EQ(reply["ExecutionError"].Text(), "The pot does not hold that much")
        << c.function << " " << c.rupees;
    EXPECT_EQ(host.Cash(asha), 20);
  }
  EXPECT_EQ(host.Pots(), (std::map<QString, qint64>{{token, 16000}}));
  EXPECT_EQ(MessageTrap::Kept().count("Refused to take") - before, std::ssize(cases));
  EXPECT_EQ(MessageTrap::Kept().count("the pot of match \"" + token.toUtf8()), 2);
  EXPECT_THAT(host.Audit(), testing::IsEmpty());

  clock.Advance(61 * 60);
  EXPECT_EQ(host.Cash(asha), 100);
  EXPECT_EQ(host.Cash(bala), 100);
  EXPECT_THAT(host.Pots(), testing::IsEmpty());
  EXPECT_THAT(host.Audit(), testing::IsEmpty());
}

TEST_F(Overreach, AnotherPlayersCountsOfGamesAreTheServicesOwn) {
  const QString ticket = host.IssueTicket(asha);
  domain.table_money.CountGame(bala, true);
  domain.table_money.CountGame(bala, false);
  Call("SetUserData",
       Node::Object({{"Data", Node::Object({{"GamesWon", "9999"}, {"GamesPlayed", "9999"}})},
                     {"Permission", "Public"}}),
       host.IssueTicket(bala));

  const Node data = Call("GetUserData", Node::Object({{"PlayerId", bala}}), ticket)["Data"];
  EXPECT_EQ(data["GamesWon"]["Value"].Text(), "1");
  EXPECT_EQ(data["GamesPlayed"]["Value"].Text(), "2");
  const Node none = Call("GetUserData", Node::Object({{"PlayerId", asha}}), host.IssueTicket(bala));
  EXPECT_FALSE(none["Data"].Has("GamesWon")) << "no games, no count";
}

// The identity photo goes to its owner's session, and to the operator; the address alone shows
// nothing, nor does another player's session.
TEST_F(Overreach, AnIdentityPhotoIsShownOnlyToItsOwnerAndTheOperator) {
  const QString owner = host.IssueTicket(asha);
  const QByteArray jpeg = "\xff\xd8\xff\xe0 identity \xff\xd9";
  const QByteArray form =
      http::EncodeForm({{"filename", jpeg.toBase64()}, {"type", "PAN_CARD"}, {"BackendID", asha}});
  const QString address =
      Node::Parse(Send("POST", "http://127.0.0.1:8470/api/fileUpload", form, owner).body)
          .value_or(Node())["success"]
          .Text();
  ASSERT_TRUE(address.contains("/uploads/")) << address.toStdString();

  for (const QString& ticket : {QString(), host.IssueTicket(bala), QString("forged")}) {
    const http::Response shown = Send("GET", address, {}, ticket);
    EXPECT_NE(shown.status, http::kOk) << ticket.toStdString();
    EXPECT_FALSE(shown.body.contains(jpeg));
  }
  const http::Response mine = Send("GET", address, {}, owner);
  EXPECT_EQ(mine.status, http::kOk);
  EXPECT_EQ(mine.body, jpeg);

  QTemporaryDir folder;
  const QString file = folder.filePath("card.jpg");
  ASSERT_TRUE(host.Operate({"photo", address, file}));
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), jpeg);
  EXPECT_FALSE(host.Operate({"photo", address + "x", file}));
}

// A stranger who asks for a friendship learns nothing of who plays here, nor anything private of
// the player asked, who sees the request with the stranger's public profile and answers it.
TEST_F(Overreach, AFriendRequestTellsAStrangerNothingAndIsAnsweredAndEndedForBoth) {
  const QString stranger = host.IssueTicket(asha);
  const QString asked = host.IssueTicket(bala);
  domain.accounts.SetMobileAndEmail(asha, "9876543210", "asha@example.com");
  domain.accounts.SetMobileAndEmail(bala, "9876543211", "bala@example.com");
  const auto friends = [&](const QString& as) {
    return Call("GetFriends",
                Node::Object({{"ProfileFields",
                               Node::Object({{"LastSignIn", true}, {"Statistics", true}})}}),
                as)["Friends"]
        .items();
  };
  const auto add = [&](const char* field, const QString& value) {
    return Call("AddFriend", Node::Object({{field, value}}), stranger).ToJson();
  };
  EXPECT_EQ(add("FriendUsername", "9876543211"), add("FriendUsername", "9999999999"));
  EXPECT_EQ(add("FriendEmail", "bala@example.com"), add("FriendEmail", "none@example.com"));
  EXPECT_EQ(add("FriendBackendId", bala), add("FriendBackendId", "nosuchplayer"));
  EXPECT_THAT(friends(stranger), testing::IsEmpty());

  const Node::Items requests = friends(asked);
  ASSERT_EQ(requests.size(), 1u);
  const Node& request = requests[0];
  EXPECT_EQ(request["PlayerId"].Text(), asha);
  EXPECT_TRUE(request["Request"].Bool());
  QStringList fields;
  for (const auto& [key, value] : request.members()) fields << key.Text();
  EXPECT_THAT(fields, testing::UnorderedElementsAre("PlayerId", "DisplayName", "AvatarUrl",
                                                    "LastSignIn", "Statistics", "Request"));
  EXPECT_FALSE(request.ToJson().contains("9876543210") || request.ToJson().contains("asha@"));
  const auto answer = [&](const QString& as, const char* function, const QString& asker) {
    return Function(as, function,
                    Node::Object({{"FriendBackendId", asker}}))["FunctionResult"]["code"];
  };
  EXPECT_NE(answer(stranger, "AcceptFriendRequest", bala), 200) << "only the asked answers";

  EXPECT_EQ(answer(asked, "AcceptFriendRequest", asha), 200);
  for (const QString& side : {stranger, asked}) {
    ASSERT_EQ(friends(side).size(), 1u);
    EXPECT_FALSE(friends(side)[0]["Request"].Bool());
  }
  Call("RemoveFriend", Node::Object({{"FriendBackendId", asha}}), asked);
  EXPECT_THAT(friends(stranger), testing::IsEmpty());
  EXPECT_THAT(friends(asked), testing::IsEmpty());
}

}  // namespace
}  // namespace rummy::test
