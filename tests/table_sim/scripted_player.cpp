/*
 * Plays one phone as a person might: after each random pause a routine dismisses any alert, then
 * leaves, enters a table or makes at most one move. It reads the game through the table's mirror
 * and sends moves through the table's actions, while hand_ keeps the card layout that
 * Arrangement() returns. Joining a table makes this object the mirror's view, and Play() makes no
 * move at a table until a view is set.
 */
#include "table_sim/scripted_player.h"

#include "session/player_manager.h"
#include "table_core/phone/table_phone.h"
#include "table_sim/melder.h"

namespace rummy::sim {

ScriptedPlayer::ScriptedPlayer(engine::Scene& scene, test::World& world, test::Phone& phone,
                               RummyGameData table)
    : Component(scene), world_(world), phone_(phone), table_(std::move(table)) {
  // room_ outlives the visit: after the player leaves, RoomIsOpen() looks it up to tell whether
  // there is still a match to return to.
  connect(&phone.session(), &TableSession::Joined, this, [this] {
    TablePhone& table = phone_.session().table()->phone();
    table.mirror.SetView(this);
    table.gate.isChall = !table.mirror.HasPicked();
    if (const PlayerManager* me = phone_.session().localPlayer()) room_ = *me->roomName;
    ResetCards();
  });
  tasks().Start(Play());
}

void ScriptedPlayer::UpdateNetworkGame() {
  ResetCards();
}

void ScriptedPlayer::ResetCards() {
  // All cards go into a single group, which discards any earlier arrangement.
  hand_ = {{.cardDataArray = phone_.session().table()->phone().mirror.myPlayerState().Hand()}};
}

engine::Routine ScriptedPlayer::Play() {
  constexpr double kLongerThanATurn = 50;
  for (;;) {
    const double pause = OneIn(400) ? kLongerThanATurn : scene().random().Real(1, 3);
    co_await engine::Seconds(pause);
    if (phone_.alert().IsShown()) phone_.alert().AlertResponse();
    // The odds are per wake. With pauses averaging about 2 s, 1 in 5000 means one walk-out in
    // roughly three hours of play, and 1 in 10 below means a return after some 20 s.
    if (phone_.app().isInGame && (going_home_ || OneIn(5000))) {
      Exit();
    } else if (!phone_.app().isInGame && !going_home_ && !phone_.IsLoading() && RoomIsOpen() &&
               OneIn(10)) {
      phone_.Enter(table_);
    } else if (phone_.IsAtTable() && phone_.session().table()->phone().mirror.view()) {
      Act(phone_.session().table()->phone());
    }
  }
}

// A room whose match is over empties before it closes.
bool ScriptedPlayer::RoomIsOpen() const {
  return std::ranges::any_of(world_.rooms().roomList(), [this](const TableRoomInfo& room) {
    return room.roomName == room_ && room.gameState().Occupied() > 0;
  });
}

void ScriptedPlayer::Act(TablePhone& table) {
  const GameState& state = table.mirror.state();
  const PlayerState& me = table.mirror.myPlayerState();
  const bool showing = state.currentState == TablePhase::Show && me.isMyTurn;
  const bool losing = state.currentState == TablePhase::Result && me.IsPlaying();
  if (state.currentState == TablePhase::Turns && me.isMyTurn) {
    // Picking and putting down fall on separate wakes; isTakeCard tells which half of the turn is
    // due.
    state.isTakeCard ? PutDown(table) : Pick(table);
  } else if (showing || losing) {
    const GroupList groups = PlanHand(me.Hand(), state.WildRank()).groups;
    table.actions.VerifyAndDeclard([this, groups] { hand_ = groups; });
  } else if (!me.hasAccept && OneIn(4)) {
    AnswerOffers(table);
  }
}

void ScriptedPlayer::Pick(TablePhone& table) {
  const GameState& state = table.mirror.state();
  if (state.gameController.AllowsDrop() && OneIn(40)) return table.actions.SetPlayerAsDrop();

  CardList hand = table.mirror.myPlayerState().Hand();
  if (state.CanPickOpenCard() && OneIn(2)) {
    const int cost = PlanHand(hand, state.WildRank()).cost;
    hand.push_back(state.GetOpenCard());
    // The trial card is added to a local copy. Only a strictly lower cost takes it: if the cost is
    // 30 both with and without the card, the closed deck is used.
    if (PlanHand(hand, state.WildRank()).cost < cost) return table.actions.GetCardFromOpenDeck();
  }
  table.actions.GetCardFromClosedDeck();
}

void ScriptedPlayer::PutDown(TablePhone& table) {
  const int wild_rank = table.mirror.state().WildRank();
  const Plan plan = PlanHand(table.mirror.myPlayerState().Hand(), wild_rank);
  // Holds its own copy of the groups, so it doesn't depend on plan still existing when it is
  // called.
  const auto lay_out = [this, groups = plan.groups] { hand_ = groups; };
  // Zero points is a valid show; otherwise 1 time in 80 the player declares a bad hand.
  if (RummyRules::JudgeInPlace(plan.groups, wild_rank).points == 0 || OneIn(80)) {
    table.actions.SetAsFinishCardAndDeclareCards(plan.spare, lay_out);
  } else {
    table.actions.SetAsDiscardCard(plan.spare, lay_out);
  }
}

void ScriptedPlayer::AnswerOffers(TablePhone& table) {
  const GameState& state = table.mirror.state();
  if (state.hasRejoin && state.IsEliminated(table.mirror.myPlayerState())) {
    OneIn(2) ? table.actions.RejoinYes() : table.actions.RejoinNo();
  } else if (state.hasSplitAmount) {
    table.actions.SplitPriceAccept();
  }
}

}  // namespace rummy::sim
