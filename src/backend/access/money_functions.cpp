#include "backend/access/money_functions.h"

#include "backend/player/current_player.h"
#include "foundation/constants/static_strings.h"
#include "foundation/log/logger_utils.h"
#include "foundation/utils/formatting.h"

namespace rummy {
namespace {

using json::Node;

QString Kind(CashType cash) {
  return cash == CashType::CASH ? "::CashType::CASH" : "::CashType::SILVER";
}

QString Win(double winAmount, double spendAmount, CashType cash) {
  return PlainNumber(winAmount) + "::spendAmount::" + PlainNumber(spendAmount) + Kind(cash);
}

QString Amount(double amount, const QString& playerID, CashType cash) {
  return PlainNumber(amount) + "::playerID::" + playerID + Kind(cash);
}

Node AmountOf(CashType cash, double amount) {
  return Node::Object({{"cashType", static_cast<int>(cash)}, {"amount", amount}});
}

Node WinOf(CashType cash, double winAmount, double spendAmount) {
  return Node::Object({{"cashType", static_cast<int>(cash)},
                       {"winAmount", winAmount},
                       {"spentAmount", spendAmount}});
}

Node CreditTo(const QString& playerID, const QString& matchToken, int isBot, Node amounts) {
  return amounts.Set("isBot", isBot).Set("playerID", playerID).Set("matchToken", matchToken);
}

}  // namespace

void MoneyFunctions::AddAmountToOpponentECS(double amount, const QString& playerID,
                                            const QString& matchToken, int isBotInGame,
                                            const MoneyCall& call, CashType cash) {
  LogFlow("AddAmount::ToOpponentECS:: " + Amount(amount, playerID, cash));
  RunPlain(StaticStrings::AddAmountToOpponentECS,
           CreditTo(playerID, matchToken, isBotInGame, AmountOf(cash, amount)), call);
}

void MoneyFunctions::SubtractAmountFromOpponentECS(double amount, const QString& playerID,
                                                   const QString& matchToken, int botInGame,
                                                   const MoneyCall& call, CashType cash) {
  LogFlow("SubtractAmount::FromOpponentECS:: " + Amount(amount, playerID, cash));
  RunPlain(StaticStrings::SubtractAmountFromOpponentECS,
           AmountOf(cash, amount)
               .Set("playerID", playerID)
               .Set("isBot", botInGame)
               .Set("matchToken", matchToken),
           call);
}

void MoneyFunctions::AddWinningAmountOpponentECS(double winAmount, double spendAmount,
                                                 const QString& playerID, const QString& matchToken,
                                                 int botInGame, const MoneyCall& call,
                                                 CashType cash) {
  LogFlow("AddWinningAmount::FromOpponentECS:: " + Win(winAmount, spendAmount, cash) +
          "::playerID::" + playerID);
  RunPlain(StaticStrings::AddWinningAmountOpponentECS,
           CreditTo(playerID, matchToken, botInGame, WinOf(cash, winAmount, spendAmount)), call);
}

void MoneyFunctions::UpdateStaticsECS(double winAmount, double spentAmount, int botInGame,
                                      const MoneyCall& call, CashType cash,
                                      const QString& playerID) {
  const Node argument = Node::Object({{"cashType", static_cast<int>(cash)},
                                      {"isBot", botInGame},
                                      {"winAmount", winAmount},
                                      {"spendAmount", spentAmount},
                                      {"playerID", playerID}});
  link_.RunFunction(
      StaticStrings::UpdateStaticsECS, argument,
      [=, this](const Node&) { ReloadStatistics(call.successAction); }, call.failureAction,
      call.requestId, [this] { LoggerUtils::Log(link_.scene(), "Statics updated"); });
}

void MoneyFunctions::AddAmountToUserECS(double amount, const QString& matchToken, CashType cash,
                                        const MoneyCall& call) {
  LogFlow("AddAmount::ToUserECS:: " + PlainNumber(amount) + Kind(cash));
  RunAndReload(StaticStrings::AddAmountToUserECS,
               AmountOf(cash, amount).Set("matchToken", matchToken), call);
}

void MoneyFunctions::SubtractAmountFromUserECS(double amount, const QString& matchToken,
                                               CashType cash, const MoneyCall& call) {
  LogFlow("SubtractAmount::FromUserECS:: " + PlainNumber(amount) + Kind(cash));
  RunAndReload(StaticStrings::SubtractAmountFromUserECS,
               AmountOf(cash, amount).Set("matchToken", matchToken), call);
}

void MoneyFunctions::AddWinningAmountECS(double winAmount, double spendAmount,
                                         const QString& matchToken, CashType cash,
                                         const MoneyCall& call) {
  LogFlow("AddWinningAmount::FromUserECS:: " + Win(winAmount, spendAmount, cash));
  RunAndReload(StaticStrings::AddWinningAmountECS,
               WinOf(cash, winAmount, spendAmount).Set("matchToken", matchToken), call);
}

void MoneyFunctions::AddSpinWheelBonus(double bonusAmount, const MoneyCall& call) {
  RunAndReload(StaticStrings::AddSpinamountECS, Node::Object({{"amount", bonusAmount}}), call);
}

void MoneyFunctions::LogFlow(const QString& line) const {
  LoggerUtils::LogWarning(link_.scene(), "Amount Flow::" + line);
}

void MoneyFunctions::RunPlain(const QString& name, const Node& argument, const MoneyCall& call) {
  link_.RunFunction(name, argument, IgnoringResult(call.successAction), call.failureAction,
                    call.requestId);
}

void MoneyFunctions::RunAndReload(const QString& name, const Node& argument,
                                  const MoneyCall& call) {
  link_.RunFunction(name, argument, data_.DataIntoRecord(call.successAction), call.failureAction,
                    call.requestId);
}

// The statistics have been updated either way, so a failed read still ends in `done`.
// The maintenance flag comes along in the user data; only its own setter reads its text, and
// only into the record of the account that asked.
void MoneyFunctions::ReloadStatistics(const SuccessAction& done) {
  const auto onInfo = [this, load = data_.IntoRecord(done),
                       owner = link_.session().PlayerId](const Node& info) {
    Node flat = FlattenPlayerData(info);
    if (const Node* maintenance = flat.Find(StaticStrings::IsServerUnderMaintenanceKey)) {
      if (link_.session().PlayerId == owner) {
        link_.scene().Get<CurrentPlayer>().CurrentPlayerData.SetServerStatus(maintenance->Text());
      }
      flat.Remove(StaticStrings::IsServerUnderMaintenanceKey);
    }
    load(flat);
  };
  data_.GetPlayerCombinedInfo({.GetUserData = true,
                               .GetUserReadOnlyData = true,
                               .StatisticNames = {StaticStrings::PlayerXPKey}},
                              onInfo, IgnoringResult(done));
}

}  // namespace rummy
