// The table server's money scripts fail in every way that a program can, between the real
// programs: nothing is paid twice, nothing is lost, and the books stay clean.

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QFile>

#include "session/programs.h"

namespace rummy::test {
namespace {

using testing::StartsWith;

// Runs one of the services' scripts, unless the plan holds a line for it: the first such line is
// used up, and says how this run goes wrong. "silent", "garbled" and "hung" apply the operation.
constexpr char kFaultyScripts[] = R"(#!/bin/bash
services=$1 data=$2 name=$3 argument=$4 plan=$2/../plan
exec 9>>"$plan.lock"
flock 9
line=$(grep -m1 -n "^$name " "$plan")
[ -n "$line" ] && sed -i "${line%%:*}d" "$plan"
flock -u 9
real() { "$services" --data-dir "$data" script "$name" "$argument"; }
case ${line##* } in
  failing) echo "The database is gone" >&2; exit 1 ;;
  silent) real >/dev/null ;;
  garbled) real >/dev/null; echo '<html>502 Bad Gateway' ;;
  hung) real; sleep 60 ;;
  *) real ;;
esac
)";

class ScriptFaults : public Programs, public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    QFile wrapper(data.filePath("scripts"));
    ASSERT_TRUE(wrapper.open(QIODevice::WriteOnly));
    wrapper.write(kFaultyScripts);
    wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    wrapper.close();
    Plan({});
    ASSERT_TRUE(StartServices().isValid());
    const QString prefix = QString("'%1' '%2/rummy-services' '%3'")
                               .arg(wrapper.fileName(), QCoreApplication::applicationDirPath(),
                                    data.filePath("services"));
    // A hung script costs its time limit, so the test lowers it.
    ASSERT_TRUE(
        StartServer(false, {"--local-server", "--script-prefix", prefix, "--script-seconds", "5"})
            .isValid());
  }

  void Plan(const QStringList& scripts) {
    QFile plan(data.filePath("plan"));
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    for (const QString& script : scripts) plan.write((script + ' ' + GetParam() + '\n').toUtf8());
  }
  bool PlanUsedUp() {
    QFile plan(data.filePath("plan"));
    return plan.open(QIODevice::ReadOnly) && plan.readAll().trimmed().isEmpty();
  }
  bool Settled(const std::map<const RemotePhone*, double>& expected) {
    for (const auto& [phone, chips] : expected) {
      if (Chips(phone->record.BackendID) != chips) return false;
    }
    return PlanUsedUp() && Operate({"audit"}).contains("0 pots hold money");
  }
};

INSTANTIATE_TEST_SUITE_P(EachFault, ScriptFaults,
                         testing::Values("failing", "silent", "garbled", "hung"));

// First an entry is left unconfirmed: its player is not dealt in, and the other entry is given
// back. Then, in the round that follows, the first credit of each kind and a repeat are.
TEST_P(ScriptFaults, AnUnconfirmedEntryDealsNobodyInAndUnconfirmedCreditsArePaidOnce) {
  RemotePhone asha(services_url, server_url, "asha");
  RemotePhone bala(services_url, server_url, "bala");
  ASSERT_TRUE(asha.signed_in && bala.signed_in);
  const double chips = Chips(asha.record.BackendID);
  ASSERT_EQ(Chips(bala.record.BackendID), chips);
  const RummyGameData table = TableOf(GameMode::POINTRUMMY, 2);
  const auto in_game = [](const RemotePhone& phone) {
    return phone.scene.Get<GameController>().isInGame;
  };

  Plan({"SubtractAmountFromOpponent"});
  for (RemotePhone* phone : {&asha, &bala}) {
    phone->Enter(table);
    ASSERT_TRUE(phone->Seated());
  }
  ASSERT_TRUE(Until([&] { return !in_game(asha) || !in_game(bala); }));
  RemotePhone& refused = in_game(asha) ? bala : asha;
  RemotePhone& other = &refused == &asha ? bala : asha;
  EXPECT_TRUE(in_game(other));
  EXPECT_NE(other.State()->currentState, TablePhase::Turns);
  EXPECT_TRUE(Until([&] {
    return Settled({{&asha, chips}, {&bala, chips}});
  })) << Chips(asha.record.BackendID)
      << " and " << Chips(bala.record.BackendID);
  EXPECT_THAT(Operate({"audit"}).toStdString(), StartsWith("clean"));

  Plan({"AddAmountToOpponent", "AddAmountToOpponent", "AddWinAmountFromOpponent",
        "UpdateStaticsECS"});
  refused.Enter(table);
  ASSERT_TRUE(refused.Seated());
  ASSERT_TRUE(Until([&] { return asha.State()->currentState == TablePhase::Turns; }));
  const RemotePhone& dropper = DropOnTurn(asha, bala);
  const RemotePhone& winner = &dropper == &asha ? bala : asha;
  ASSERT_TRUE(RoundOver(asha));
  // A first drop costs twenty points at a boot of one.
  const std::map<const RemotePhone*, double> expected = {{&dropper, chips - 20},
                                                         {&winner, chips + 20 * 0.98}};
  EXPECT_TRUE(Until([&] { return Settled(expected); }))
      << Chips(dropper.record.BackendID) << " and " << Chips(winner.record.BackendID);
  EXPECT_THAT(Operate({"audit"}).toStdString(), StartsWith("clean"));

  EXPECT_TRUE(StopBoth());
  const QString log = server.readAllStandardError() + server.readAllStandardOutput();
  EXPECT_GE(log.count("Unanswered, will repeat: "), 5) << log.toStdString();
}

}  // namespace
}  // namespace rummy::test
