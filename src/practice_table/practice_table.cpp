#include "practice_table/practice_table.h"

#include "bots/arrangement/sort_card.h"
#include "foundation/utils/formatting.h"
#include "practice_table/bot_name.h"
#include "table_core/rules/deck.h"
#include "table_core/rules/rummy_rules.h"

namespace rummy::practice {
namespace {

using engine::Routine;
using engine::Seconds;
using json::Node;
using rooms::Target;

constexpr int kFirstDropPoints = 20;
constexpr int kMiddleDropPoints = 40;
constexpr int kShortNameCharacters = 10;
constexpr double kForcedExitSeconds = 1.5;
constexpr int kHandSlots = 14;
// A write refused this often in a row is given up: the state has moved on.
constexpr int kMostAttempts = 8;
constexpr double kPollSeconds = 0.5;
constexpr int kLongestName = 6;
constexpr int kShortestName = 4;
constexpr double kSeatPollSeconds = 0.2;
// A timed-out seat's closed card is seen to land before it is discarded.
constexpr double kTimedOutDiscardSeconds = 1;
// Polls of a missing seat before the join is asked for again.
constexpr int kSeatPolls = 16;

QByteArray TextOf(const GameState& state) {
  return json::ToJson(state);
}

bool TakeFromHand(PlayerState& seat, const CardData& face) {
  const auto found = std::ranges::find_if(
      seat.currentCards, [&](const CardData& card) { return card.HasFaceOf(face); });
  if (face.IsBlank() || found == seat.currentCards.end()) return false;
  *found = {};
  return true;
}

void PutInHand(PlayerState& seat, CardData card) {
  card.isClose = false;
  const auto free = std::ranges::find_if(seat.currentCards, &CardData::IsBlank);
  if (free == seat.currentCards.end()) {
    seat.currentCards.push_back(card);
  } else {
    *free = card;
  }
}

CardData FaceUp(CardData card, const QString& by = {}) {
  card.isClose = false;
  card.playerid = by;
  return card;
}

// An empty closed deck takes the open pile but its top card, shuffled.
void RefillClosedDeck(GameState& state, engine::RandomSource& random) {
  if (!state.currentDeck.empty() || state.opencard.size() < 2) return;
  CardList rest(state.opencard.begin(), state.opencard.end() - 1);
  state.opencard.erase(state.opencard.begin(), state.opencard.end() - 1);
  random.Shuffle(rest);
  for (CardData& card : rest) state.currentDeck.push_back({card.suitCard, card.rankCard, true});
}

Node Arguments(std::initializer_list<Node> items) {
  return Node::Array(Node::Items(items));
}

}  // namespace

PracticeTable::PracticeTable(engine::Scene& scene, rooms::Client& client, PlayerData me,
                             int boot_amount, Probe probe)
    : Component(scene),
      client_(client),
      me_(std::move(me)),
      boot_(boot_amount),
      probe_(std::move(probe)) {}

void PracticeTable::Awake() {
  connect(&client_, &rooms::Client::PropertiesChanged, this, &PracticeTable::Receive);
  connect(&client_, &rooms::Client::Called, this, &PracticeTable::OnCall);
  connect(&client_, &rooms::Client::ObjectCreated, this, &PracticeTable::OnObjectCreated);
  connect(&client_, &rooms::Client::ObjectDestroyed, this, [this](int id) {
    object_seats_.erase(id);
    if (id == bot_object_) bot_object_ = 0;
    if (id == my_object_) my_object_ = 0;
  });
  connect(&client_, &rooms::Client::PlayerLeft, this, &PracticeTable::OnPlayerLeft);
  connect(&client_, &rooms::Client::PlayerEntered, this, &PracticeTable::OnPlayerEntered);
  connect(&client_, &rooms::Client::MasterChanged, this, [this] {
    if (client_.IsMaster()) RejoinGame();
  });
  connect(&client_, &rooms::Client::LeftRoom, this, [this] {
    tasks().StopRoutines();
    my_object_ = bot_object_ = 0;
    object_seats_.clear();
  });
}

void PracticeTable::OnDisable() {
  watched_.reset();
  bot_played_.reset();
}

// Publishing and receiving.

void PracticeTable::Publish(Move move, std::function<void()> accepted, int attempt) {
  if (!client_.room() || attempt >= kMostAttempts) return;
  GameState next = state_;
  if (!move(next)) return;
  const QByteArray text = TextOf(next);
  if (text == text_) return;
  client_.SetProperties(Node::Object({{kStateKey, QString::fromUtf8(text)}}),
                        Node::Object({{kStateKey, QString::fromUtf8(text_)}}),
                        tasks().Guard([this, move, accepted, attempt](bool ok) {
                          if (!ok) return Publish(move, accepted, attempt + 1);
                          if (accepted) accepted();
                        }));
}

void PracticeTable::Receive(const Node& values) {
  if (!values.Has(kStateKey) || !Decode()) return;
  if (my_object_ && !state_.Holds(me_.playerID) && !seat_wait_.IsRunning()) {
    seat_wait_ = tasks().Start(WaitForSeat());
  }
  CheckActionRequired();
  UpdateNetworkGame();
}

bool PracticeTable::Decode() {
  const Node property = client_.Property(kStateKey);
  if (!property.IsText()) return false;
  const QByteArray text = property.Text().toUtf8();
  auto decoded = json::FromJson<GameState>(text);
  if (!decoded) return false;
  state_ = std::move(*decoded);
  text_ = text;
  return true;
}

void PracticeTable::CheckActionRequired() {
  if (!client_.IsMaster()) return;
  Publish([this](GameState& state) {
    const auto spectators = [](const PlayerState& seat) { return seat.isSpectator; };
    if (state.currentState == kTurns || state.currentState == kCountdown) {
      for (const PlayerState& seat : state.players) {
        if (seat.isSpectator) state.waitingPlayers.push_back(seat);
      }
      std::erase_if(state.players, spectators);
    }
    if (state.currentState == kCountdown) AddPlayersToGame(state, true);
    if (state.currentState == kWaiting) AddPlayersToGame(state, false);
    return true;
  });
}

bool PracticeTable::AddPlayersToGame(GameState& state, bool is_game_started) const {
  if (state.players.size() + state.waitingPlayers.size() <= 1) return false;
  for (const PlayerState& seat : state.waitingPlayers) {
    if (!seat.isSpectator) state.players.push_back(seat);
  }
  std::erase_if(state.waitingPlayers, [](const PlayerState& seat) { return !seat.isSpectator; });
  if (state.players.size() < 2) return true;
  for (PlayerState& seat : state.players) seat.currentState = kPlaying;
  if (!is_game_started) {
    state.currentState = kCountdown;
    state.gameStartTime = client_.Time();
  }
  return true;
}

void PracticeTable::UpdateNetworkGame() {
  Q_EMIT StateChanged();
  switch (state_.currentState) {
    case kCountdown:
      tasks().Restart(countdown_, Countdown());
      break;
    case kTossAndDeal:
      if (tossed_game_ != state_.gameStartTime) {
        tossed_game_ = state_.gameStartTime;
        tasks().Restart(toss_, TossAndDeal());
      }
      break;
    case kTurns: {
      const PlayerState* on_turn = state_.OnTurn();
      if (!on_turn || !client_.IsMaster()) break;
      const TurnKey key{on_turn->id(), on_turn->myTurnTime};
      if (watched_ != key || !watch_.IsRunning()) {
        watched_ = key;
        tasks().Restart(watch_, WatchTurn(key));
      }
      if (on_turn->playerData.isBot && (bot_played_ != key || !bot_turn_.IsRunning())) {
        if (bot_played_ != key) tasks().Restart(bot_turn_, PlayBotTurn(key));
        bot_played_ = key;
      }
      break;
    }
    case kResult:
      if (shown_game_ != state_.gameStartTime) {
        shown_game_ = state_.gameStartTime;
        tasks().Restart(result_, ShowWinner(state_.gameStartTime));
      }
      break;
    default:
      break;
  }
}

// Joining and leaving.

void PracticeTable::EnterGame() {
  if (!client_.room()) return;
  Decode();
  client_.SetNickname(me_.playerID);
  if (!my_object_) client_.Instantiate(kPlayerTemplate, json::ToNode(me_));
  CheckJoinStatus();
  tasks().Restart(bot_seating_, AddBotIfRequired());
}

Routine PracticeTable::WaitForSeat() {
  for (int polls = 1; client_.room() && !state_.Holds(me_.playerID); ++polls) {
    co_await Seconds(kSeatPollSeconds);
    if (polls % kSeatPolls == 0) CheckJoinStatus();
  }
}

void PracticeTable::CheckJoinStatus() {
  Publish([this](GameState& state) {
    if (state.players.size() + state.waitingPlayers.size() == 1) {
      for (PlayerState& seat : state.players) {
        if (seat.disconnectTime == -1 && !seat.playerData.isBot && seat.id() != me_.playerID) {
          seat.disconnectTime = client_.Time();
        }
      }
    }
    if (PlayerState* seat = state.Seat(me_.playerID)) {
      seat->disconnectTime = -1;
      return true;
    }
    if (state.Waiting(me_.playerID)) return false;
    PlayerState seat;
    seat.ResetState();
    seat.playerData = me_;
    state.waitingPlayers.push_back(std::move(seat));
    return true;
  });
}

void PracticeTable::RejoinGame() {
  Decode();
  CheckActionRequired();
  watched_.reset();
  bot_played_.reset();
  UpdateNetworkGame();
}

void PracticeTable::Exit() {
  if (!client_.room()) return;
  Call(me_.playerID, "GlobalInfo", Arguments({me_.playerName.toUpper() + " LEAVE THE GAME"}),
       Target::Others);
  const QString id = me_.playerID;
  const auto leave = tasks().Guard([this] { client_.LeaveRoom(); });
  if (state_.players.size() + state_.waitingPlayers.size() > 1) {
    Publish([this, id](GameState& state) { return RemoveFromGame(state, id); }, leave);
    return;
  }
  if (client_.IsMaster()) RemoveBotObject();
  // Decided again on the state that the write meets: a newcomer may have sat down meanwhile.
  Publish(
      [this, id](GameState& state) {
        if (state.players.size() + state.waitingPlayers.size() > 1) {
          return RemoveFromGame(state, id);
        }
        state.players.clear();
        state.waitingPlayers.clear();
        state.InitNewRoundState(scene().random());
        state.hasBot = false;
        state.botCount = 0;
        return true;
      },
      leave);
}

void PracticeTable::ForcePackCurrentPlayer(bool is_mine) {
  const PlayerState* seat = state_.OnTurn();
  if (client_.IsMaster() && state_.currentState == kTurns && seat) {
    Call(me_.playerID, "GlobalInfo",
         Arguments({(GetTruncatedPlayerName(seat->playerData.playerName, kShortNameCharacters) +
                     " is observing the game.")
                        .toUpper()}),
         Target::AllViaServer);
    const TurnKey key{seat->id(), seat->myTurnTime};
    Publish(
        [this, key](GameState& state) {
          const PlayerState* on_turn = state.Seat(key.seat);
          if (on_turn && on_turn->disconnectTime >= 0) return RemoveFromGame(state, key.seat);
          return ForcePack(state, key);
        },
        tasks().Guard([this, key] { PayIn({key.seat}); }));
  }
  if (is_mine) tasks().Start(ExitSoon());
}

engine::Routine PracticeTable::ExitSoon() {
  co_await engine::Seconds(kForcedExitSeconds);
  Exit();
}

bool PracticeTable::RemoveFromGame(GameState& state, const QString& id) const {
  const auto seat = std::ranges::find(state.players, id, &PlayerState::id);
  if (seat != state.players.end()) {
    state.removedPlayers.push_back(id);
    const bool was_dealt = state.currentState == kTurns || state.currentState == kTossAndDeal ||
                           state.currentState == kResult;
    if (seat->isMyTurn && state.currentState == kTurns) {
      seat->hasDrop = true;
      NextPlayerTurn(state);
    }
    // The hand goes back under the closed deck, so no card leaves the game.
    const auto leaving = std::ranges::find(state.players, id, &PlayerState::id);
    if (was_dealt) {
      for (const CardData& card : leaving->Hand()) {
        state.currentDeck.push_back({card.suitCard, card.rankCard, true});
      }
    }
    state.players.erase(leaving);
    if (state.currentState == kTurns && state.ActiveCount() == 1) {
      for (PlayerState& last : state.players) {
        if (last.hasDrop) continue;
        last.currentState = kWinner;
        state.currentState = kResult;
        state.gameStartTime = client_.Time();
      }
    }
    return true;
  }
  const auto waiting = std::ranges::find(state.waitingPlayers, id, &PlayerState::id);
  if (waiting == state.waitingPlayers.end()) return false;
  state.removedPlayers.push_back(id);
  state.waitingPlayers.erase(waiting);
  return true;
}

void PracticeTable::OnPlayerLeft(const rooms::Player& player) {
  if (!client_.IsMaster() || player.nickname.isEmpty()) return;
  const QString id = player.nickname;
  Publish([this, id](GameState& state) {
    bool changed = std::erase_if(state.waitingPlayers,
                                 [&](const PlayerState& seat) { return seat.id() == id; }) > 0;
    if (PlayerState* seat = state.Seat(id)) {
      seat->disconnectTime = client_.Time();
      changed = true;
    }
    return changed;
  });
}

void PracticeTable::OnPlayerEntered(const rooms::Player& player) {
  if (!client_.IsMaster()) return;
  const QString id = player.nickname;
  Publish([id](GameState& state) {
    PlayerState* seat = state.Seat(id);
    if (!seat) return false;
    seat->disconnectTime = -1;
    return true;
  });
}

// The seats' objects and their calls.

void PracticeTable::OnObjectCreated(const rooms::NetObject& object) {
  const auto data = json::FromNode<PlayerData>(object.data);
  if (!data || data->playerID.isEmpty()) return;
  object_seats_[object.id] = data->playerID;
  if (object.templateName == kPlayerTemplate && data->playerID == me_.playerID &&
      object.creator == client_.actor()) {
    if (my_object_ && my_object_ != object.id) return client_.DestroyObject(object.id);
    my_object_ = object.id;
    Call(me_.playerID, "GlobalInfo",
         Arguments({me_.playerName.toUpper() + " HAS JOINED THE GAME."}), Target::Others);
  }
  if (object.templateName != kBotTemplate) return;
  bot_object_ = object.id;
  if (!client_.IsMaster()) return;
  PlayerState bot;
  bot.ResetState();
  bot.playerData = *data;
  Publish([bot](GameState& state) {
    if (state.Holds(bot.id())) return false;
    state.waitingPlayers.push_back(bot);
    return true;
  });
}

void PracticeTable::Call(const QString& seat, const QString& name, Node arguments, Target target) {
  for (const auto& [object, id] : object_seats_) {
    if (id == seat) return client_.SendCall(object, name, std::move(arguments), target);
  }
  if (my_object_) client_.SendCall(my_object_, name, std::move(arguments), target);
}

void PracticeTable::PayIn(const std::vector<QString>& seats) {
  for (const QString& id : seats) {
    const PlayerState* seat = state_.Seat(id);
    // Only what this write charged: a seat that is out and has paid shows its loss.
    if (!seat || seat->IsStillPlaying() || seat->amountLost <= 0) continue;
    Call(id, "Betamountanim", Arguments({seat->amountLost, id}), Target::AllViaServer);
  }
}

void PracticeTable::ShowTimedOutMoves(const QString& seat, bool picked) {
  const PlayerState* played = state_.Seat(seat);
  if (!played || played->hasDrop || state_.opencard.empty()) return;
  const CardData card = state_.opencard.back();
  // The master's own seat moves through its own calls; another seat's through calls on its behalf.
  const bool own = seat == me_.playerID;
  const Target target = own ? Target::All : Target::AllViaServer;
  const auto arguments = [&](std::initializer_list<Node> own_items, Node slot) {
    Node items = Arguments(own_items);
    if (!slot.IsNull()) items.Append(slot);
    if (!own) items.Append(seat);
    return items;
  };
  if (picked) {
    Call(me_.playerID, own ? "TakeCloseCard" : "TakeCloseCardOpponent",
         arguments({card.rankCard, card.Suit()}, {}), target);
  }
  const Node put = arguments({card.rankCard, card.Suit()}, 0);
  const QString name = own ? "PutCard" : "PutCardOpponent";
  if (!picked) return Call(me_.playerID, name, put, target);
  tasks().Invoke(kTimedOutDiscardSeconds,
                 [this, name, put, target] { Call(me_.playerID, name, put, target); });
}

void PracticeTable::OnCall(const rooms::Call& call) {
  const auto seat = object_seats_.find(call.objectId);
  if (seat == object_seats_.end()) return;
  const rooms::RoomState* room = client_.room();
  const bool from_master = room && call.sender == room->master;
  // A seat that acts for another is only ever the master's.
  const bool on_behalf = call.name.endsWith("Opponent") || call.name == "potAmountanim";
  if (on_behalf && !from_master) return;
  if (call.name == "ShowMessage") {
    const QString message =
        call.arguments.items().empty() ? QString() : call.arguments.items()[0].Text();
    if (!message.isEmpty()) Q_EMIT ChatReceived(seat->second, message.left(kMostMessageCharacters));
    return;
  }
  const auto& items = call.arguments.items();
  const bool names_card = call.name.startsWith("Take") || call.name.startsWith("Put");
  if (names_card && (items.size() < 2 || !state_.GetCardDataFor(items[1].Int().value_or(0),
                                                                items[0].Int().value_or(0)))) {
    return;
  }
  Q_EMIT CallReceived(call.name, seat->second, call.arguments);
}

void PracticeTable::SendChatMessage(const QString& message) {
  const QString text = message.left(kMostMessageCharacters);
  if (text.trimmed().isEmpty()) return;
  Call(me_.playerID, "ShowMessage", Arguments({text}), Target::AllViaServer);
}

// Queries.

const PlayerState* PracticeTable::MySeat() const {
  return state_.Seat(me_.playerID);
}

bool PracticeTable::IsMyTurn() const {
  return MyTurn().has_value();
}

std::optional<PracticeTable::TurnKey> PracticeTable::MyTurn() const {
  const PlayerState* seat = state_.OnTurn();
  if (state_.currentState != kTurns || !seat || seat->id() != me_.playerID) return std::nullopt;
  return TurnKey{seat->id(), seat->myTurnTime};
}

bool PracticeTable::StillTurn(const GameState& state, const TurnKey& key) const {
  const PlayerState* seat = state.OnTurn();
  return state.currentState == kTurns && seat && seat->id() == key.seat &&
         seat->myTurnTime == key.since;
}

void PracticeTable::Gated(std::function<void()> move) {
  probe_(tasks().Guard([this, move](bool reachable) {
    if (reachable && client_.IsConnected() && client_.room()) move();
  }));
}

// The local player's moves.

void PracticeTable::GetCardFromOpenDeck() {
  const auto key = MyTurn();
  if (!key || state_.isTakeCard || state_.opencard.empty()) return;
  const CardData card = state_.opencard.back();
  Publish([this, key = *key](GameState& state) { return Pick(state, key, true); },
          tasks().Guard([this, card] {
            Call(me_.playerID, "TakeOpenCard", Arguments({card.rankCard, card.Suit(), -1, -1}),
                 Target::All);
          }));
}

void PracticeTable::GetCardFromClosedDeck() {
  const auto key = MyTurn();
  if (!key || state_.isTakeCard) return;
  Publish(
      [this, key = *key](GameState& state) { return Pick(state, key, false); },
      tasks().Guard([this] {
        const CardData& card = state_.TakenCard;
        Call(me_.playerID, "TakeCloseCard", Arguments({card.rankCard, card.Suit()}), Target::All);
      }));
}

void PracticeTable::SetAsDiscardCard(const CardData& card) {
  const auto key = MyTurn();
  if (!key || !state_.isTakeCard) return;
  Gated([this, key = *key, card] {
    Publish(
        [this, key, card](GameState& state) { return Discard(state, key, card); },
        tasks().Guard([this, card] {
          Call(me_.playerID, "PutCard", Arguments({card.rankCard, card.Suit(), 0}), Target::All);
        }));
  });
}

void PracticeTable::SetPlayerAsDrop() {
  const auto key = MyTurn();
  if (!key) return;
  Gated([this, key = *key] {
    Publish([this, key](GameState& state) { return Drop(state, key); },
            tasks().Guard([this, key] { PayIn({key.seat}); }));
  });
}

void PracticeTable::SetAsFinishCardAndDeclareCards(const CardData& card) {
  const auto key = MyTurn();
  if (!key || !state_.isTakeCard) return;
  Gated([this, key = *key, card] {
    // A small table's wrong show still lands on the finish slot before the other seat wins.
    const int slot = state_.players.size() < 3 ? 1 : 0;
    Publish([this, key, card](GameState& state) { return Show(state, key, card); },
            tasks().Guard([this, key, card, slot] {
              const bool won = state_.winnerPlayerID == key.seat;
              Call(me_.playerID, "PutCard", Arguments({card.rankCard, card.Suit(), won ? 1 : slot}),
                   Target::All);
              PayIn({key.seat});
            }));
  });
}

void PracticeTable::Declare() {
  Gated([this] {
    Publish(
        [this](GameState& state) {
          PlayerState* seat = state.Seat(me_.playerID);
          // Only a seat that was dealt in and is still playing declares, and only once.
          if (state.currentState != kResult || !seat || !seat->IsStillPlaying()) return false;
          const int judged =
              RummyRules::IsValidDeclaredGroup(seat->declaredDeck, state.wildRank()).points;
          seat->point = std::clamp(judged, kMinLoserPoints, kMaxPoints);
          seat->currentState = kDeclared;
          Charge(state, *seat, seat->point * boot_);
          return true;
        },
        tasks().Guard([this] { PayIn({me_.playerID}); }));
  });
}

void PracticeTable::UpdatePlayerDeckCards(const GroupList& groups) {
  const PlayerState* seat = MySeat();
  if (!seat || !ArrangeLike(groups, seat->Hand())) return;
  const CardList hand = seat->Hand();
  Publish([this, groups, hand](GameState& state) {
    PlayerState* seat = state.Seat(me_.playerID);
    if (!seat || seat->Hand() != hand) return false;
    seat->declaredDeck = *ArrangeLike(groups, hand);
    seat->point = RummyRules::IsValidDeclaredGroup(seat->declaredDeck, state.wildRank()).points;
    return true;
  });
}

// Moves on a copy of the state.

void PracticeTable::Regroup(PlayerState& seat, const GameState& state) const {
  const CardList hand = seat.Hand();
  if (auto kept = ArrangeLike(seat.declaredDeck, hand)) {
    seat.declaredDeck = std::move(*kept);
  } else if (auto with_new = ArrangeLike(WithCard(seat.declaredDeck, state.TakenCard), hand)) {
    seat.declaredDeck = std::move(*with_new);
  } else {
    seat.declaredDeck.clear();
    int id = 0;
    for (CardList& cards : RummyRules::SortCardDataForGrps(hand)) {
      if (!cards.empty()) seat.declaredDeck.push_back({id++, CardsCombination::NONE, cards});
    }
  }
  seat.point = std::min(
      RummyRules::IsValidDeclaredGroup(seat.declaredDeck, state.wildRank()).points, kMaxPoints);
}

bool PracticeTable::Pick(GameState& state, const TurnKey& key, bool open) const {
  if (!StillTurn(state, key) || state.isTakeCard) return false;
  PlayerState& seat = *state.Seat(key.seat);
  if (open) {
    if (state.opencard.empty()) return false;
    if (!state.canPickJokerCard && state.IsWild(state.opencard.back())) return false;
  }
  RefillClosedDeck(state, scene().random());
  if (!open && state.currentDeck.empty()) return false;
  seat.declaredDeckTemp = seat.declaredDeck;
  seat.pointTemp = seat.point;
  CardList& pile = open ? state.opencard : state.currentDeck;
  state.TakenCard = FaceUp(open ? pile.back() : pile.front());
  pile.erase(open ? pile.end() - 1 : pile.begin());
  PutInHand(seat, state.TakenCard);
  state.isTakeCard = true;
  state.canPickJokerCard = false;
  Regroup(seat, state);
  return true;
}

bool PracticeTable::Discard(GameState& state, const TurnKey& key, const CardData& card) const {
  if (!StillTurn(state, key) || !state.isTakeCard) return false;
  PlayerState& seat = *state.Seat(key.seat);
  if (!TakeFromHand(seat, card)) return false;
  state.opencard.push_back(FaceUp(card, key.seat));
  Regroup(seat, state);
  NextPlayerTurn(state);
  return true;
}

bool PracticeTable::Drop(GameState& state, const TurnKey& key) const {
  if (!StillTurn(state, key)) return false;
  PlayerState& seat = *state.Seat(key.seat);
  seat.hasDrop = true;
  const bool first = seat.turnCount <= 0;
  seat.point = first ? kFirstDropPoints : kMiddleDropPoints;
  seat.currentState = first ? kFirstDrop : kMiddleDrop;
  // A card taken on this turn goes back on the open pile.
  if (state.isTakeCard && TakeFromHand(seat, state.TakenCard)) {
    state.opencard.push_back(FaceUp(state.TakenCard, key.seat));
  }
  Charge(state, seat, seat.point * boot_);
  NextPlayerTurn(state);
  return true;
}

bool PracticeTable::Show(GameState& state, const TurnKey& key, const CardData& card) const {
  if (!StillTurn(state, key) || !state.isTakeCard) return false;
  PlayerState& seat = *state.Seat(key.seat);
  if (!TakeFromHand(seat, card)) return false;
  Regroup(seat, state);
  if (seat.point != 0) {
    state.opencard.push_back(FaceUp(card, key.seat));
    seat.point = kMaxPoints;
    seat.currentState = kWrongShow;
    seat.hasDrop = true;
    Charge(state, seat, kMaxPoints * boot_);
    NextPlayerTurn(state);
    return true;
  }
  // The finish card lies on the finish slot until the table resets.
  state.winnerPlayerID = key.seat;
  state.currentState = kResult;
  seat.currentState = kWinner;
  seat.point = 0;
  state.gameStartTime = client_.Time();
  return true;
}

bool PracticeTable::ForcePack(GameState& state, const TurnKey& key) const {
  if (!StillTurn(state, key)) return false;
  PlayerState& seat = *state.Seat(key.seat);
  seat.lives = 0;
  seat.hasDrop = true;
  seat.currentState = seat.turnCount <= 0 ? kFirstDrop : kMiddleDrop;
  seat.point = kMaxPoints;
  if (state.isTakeCard && TakeFromHand(seat, state.TakenCard)) {
    state.opencard.push_back(FaceUp(state.TakenCard, key.seat));
  }
  Charge(state, seat, kMaxPoints * boot_);
  NextPlayerTurn(state);
  return true;
}

bool PracticeTable::TimeOut(GameState& state, const TurnKey& key) const {
  if (!StillTurn(state, key)) return false;
  PlayerState& seat = *state.Seat(key.seat);
  seat.lives -= 1;
  if (seat.lives <= 0) return Drop(state, key);
  if (!state.isTakeCard && !Pick(state, key, false)) return false;
  PlayerState& picked = *state.Seat(key.seat);
  picked.declaredDeck = picked.declaredDeckTemp;
  picked.point = picked.pointTemp;
  const CardData taken = state.TakenCard;
  return Discard(state, key, taken) || Discard(state, key, picked.Hand().back());
}

void PracticeTable::NextPlayerTurn(GameState& state) const {
  if (state.ActiveCount() == 1 && state.currentState == kTurns) {
    state.gameStartTime = client_.Time();
    for (PlayerState& seat : state.players) {
      if (!seat.hasDrop) seat.currentState = kWinner;
    }
    state.currentState = kResult;
    return;
  }
  if (state.currentState != kTurns) return;
  const auto count = static_cast<int>(state.players.size());
  const auto on_turn = std::ranges::find_if(state.players, &PlayerState::isMyTurn);
  const int current = on_turn == state.players.end()
                          ? count - 1
                          : static_cast<int>(on_turn - state.players.begin());
  if (on_turn != state.players.end()) {
    on_turn->turnCount += 1;
    on_turn->SetMyTurn(false, client_.Time());
  }
  for (int step = 1; step <= count; ++step) {
    PlayerState& next = state.players[(current + step) % count];
    if (!next.IsStillPlaying()) continue;
    state.currentRound += 1;
    next.SetMyTurn(true, client_.Time());
    break;
  }
  state.isTakeCard = false;
  state.TakenCard = {};
}

void PracticeTable::Charge(GameState& state, PlayerState& seat, double amount) const {
  state.totalPot += amount;
  seat.playerData.money -= amount;
  seat.amountLost = amount;
}

// The master's moves.

bool PracticeTable::EndCountdown(GameState& state) {
  if (state.currentState != kCountdown) return false;
  std::erase_if(state.players, [](const PlayerState& seat) { return seat.disconnectTime > 0; });
  AddPlayersToGame(state, false);
  if (state.players.size() + state.waitingPlayers.size() > 2 && state.hasBot) {
    std::erase_if(state.players, [](const PlayerState& seat) { return seat.playerData.isBot; });
  }
  if (state.players.size() <= 1) {
    state.InitNewRoundState(scene().random());
    return true;
  }
  Deal(state);
  return true;
}

void PracticeTable::Deal(GameState& state) {
  engine::RandomSource& random = scene().random();
  state.NewDeck(random);
  state.jockerCard = state.GetRandomCard(random);
  state.opencard.push_back(FaceUp(state.GetRandomCard(random)));
  for (int slot = 0; slot < kCardCount; ++slot) {
    for (PlayerState& seat : state.players) {
      if (seat.isSpectator) continue;
      if (slot == 0) {
        seat.ResetState();
        seat.currentCards.assign(kHandSlots, CardData{});
        seat.tossCard = FaceUp(state.GetRandomTossCard(random));
      }
      seat.currentCards[slot] = FaceUp(state.GetRandomCard(random));
    }
  }
  CardList shuffled;
  while (!state.currentDeck.empty()) shuffled.push_back(TakeRandom(state.currentDeck, random));
  state.currentDeck = std::move(shuffled);
  state.currentState = kTossAndDeal;
  state.canPickJokerCard = state.MayTakeWildFirstCard();
  for (PlayerState& seat : state.players) {
    seat.currentState = seat.isSpectator ? kSeatWaiting : kPlaying;
    if (!seat.isSpectator) Regroup(seat, state);
  }
  state.gameStartTime = client_.Time();
}

bool PracticeTable::StartTurns(GameState& state) const {
  if (state.currentState != kTossAndDeal) return false;
  PlayerState* winner = nullptr;
  for (PlayerState& seat : state.players) {
    if (seat.isSpectator || seat.currentState != kPlaying) continue;
    if (!winner || WinsToss(seat.tossCard, winner->tossCard)) winner = &seat;
  }
  state.currentState = kTurns;
  if (!winner) return true;
  winner->SetMyTurn(true, client_.Time());
  if (state.ActiveCount() == 1) NextPlayerTurn(state);
  return true;
}

bool PracticeTable::ForceDeclarations(GameState& state, bool bots_only) const {
  bool changed = false;
  for (PlayerState& seat : state.players) {
    if (!seat.IsStillPlaying() || (bots_only && !seat.playerData.isBot)) continue;
    seat.currentState = kDeclared;
    const int points = bots_only ? std::clamp(seat.point, kMinLoserPoints, kMaxPoints) : kMaxPoints;
    if (!bots_only) seat.point = std::max(seat.point, 0);
    Charge(state, seat, points * boot_);
    if (bots_only) seat.point = points;
    changed = true;
  }
  return changed;
}

bool PracticeTable::Reset(GameState& state) {
  if (state.currentState != kResult) return false;
  std::erase_if(state.players, [](const PlayerState& seat) { return seat.disconnectTime > 0; });
  if (state.players.size() + state.waitingPlayers.size() > 2) {
    std::erase_if(state.players, [](const PlayerState& seat) { return seat.playerData.isBot; });
  }
  state.InitNewRoundState(scene().random());
  return true;
}

// The phases.

Routine PracticeTable::Countdown() {
  const double game = state_.gameStartTime;
  bool closed = false;
  while (state_.currentState == kCountdown && state_.gameStartTime == game &&
         game + timings_.countdown > client_.Time() && state_.players.size() > 1) {
    if (!closed && client_.IsMaster() && game + timings_.countdown - client_.Time() <= 2) {
      closed = true;
      client_.SetRoomAccess(false, false);
    }
    co_await Seconds(std::min(1.0, game + timings_.countdown - client_.Time()));
  }
  if (!client_.IsMaster() || state_.currentState != kCountdown) co_return;
  const bool bot_goes = state_.hasBot && state_.players.size() + state_.waitingPlayers.size() > 2;
  Publish([this](GameState& state) { return EndCountdown(state); }, tasks().Guard([this, bot_goes] {
    if (bot_goes) RemoveBotObject();
    if (state_.currentState == kWaiting) client_.SetRoomAccess(true, true);
  }));
}

Routine PracticeTable::TossAndDeal() {
  const double game = state_.gameStartTime;
  while (client_.Time() < game + timings_.toss + timings_.deal) {
    co_await Seconds(std::max(0.05, game + timings_.toss + timings_.deal - client_.Time()));
  }
  for (;;) {
    if (state_.currentState != kTossAndDeal || state_.gameStartTime != game) co_return;
    if (client_.IsMaster()) Publish([this](GameState& state) { return StartTurns(state); });
    // A master that leaves now hands this on: its successor looks again.
    co_await Seconds(1);
  }
}

Routine PracticeTable::WatchTurn(TurnKey key) {
  for (;;) {
    while (client_.Time() < key.since + timings_.turn || !client_.IsConnected()) {
      co_await Seconds(kPollSeconds);
      if (!StillTurn(state_, key)) co_return;
    }
    if (!client_.IsMaster()) co_return;
    const bool picks = !state_.isTakeCard;
    Publish([this, key](GameState& state) { return TimeOut(state, key); },
            tasks().Guard([this, key, picks] {
              PayIn({key.seat});
              ShowTimedOutMoves(key.seat, picks);
            }));
    co_await Seconds(1);
    if (!StillTurn(state_, key)) co_return;
  }
}

Routine PracticeTable::PlayBotTurn(TurnKey key) {
  co_await Seconds(1);
  for (int attempt = 0; attempt < 3 && StillTurn(state_, key) && client_.IsMaster(); ++attempt) {
    const PlayerState& bot = *state_.Seat(key.seat);
    const int wild = state_.wildRank();
    if (!state_.isTakeCard) {
      // It looks at the closed deck's top card, and takes whichever card leaves it less.
      const bool may_open = !state_.opencard.empty() &&
                            (state_.canPickJokerCard || !state_.IsWild(state_.opencard.back()));
      const auto value = [&](const CardData& candidate) {
        CardList cards = bot.Hand();
        cards.push_back(candidate);
        return SortCard(cards, wild, kPracticeTableStyle).pointsAfterDiscard;
      };
      const int open = may_open ? value(state_.opencard.back()) : kMaxPoints * 10;
      const int closed =
          state_.currentDeck.empty() ? kMaxPoints * 10 : value(state_.currentDeck[0]);
      const bool take_open = may_open && open < closed;
      Publish(
          [this, key, take_open](GameState& state) { return Pick(state, key, take_open); },
          tasks().Guard([this, key, take_open] {
            const CardData& card = state_.TakenCard;
            if (take_open) {
              const CardData under = state_.opencard.empty() ? CardData{} : state_.opencard.back();
              Call(key.seat, "TakeOpenCard",
                   Arguments({card.rankCard, card.Suit(), under.IsBlank() ? -1 : under.rankCard,
                              under.IsBlank() ? -1 : under.Suit()}),
                   Target::All);
            } else {
              Call(key.seat, "TakeCloseCard", Arguments({card.rankCard, card.Suit()}), Target::All);
            }
          }));
      co_await Seconds(1);
      continue;
    }
    const ArrangedHand plan = SortCard(bot.Hand(), wild, kPracticeTableStyle);
    // With no choice of its own it gives back what it took.
    const CardData discard = plan.discard.value_or(state_.TakenCard);
    GroupList rest = WithoutCard(plan.groups, discard);
    const bool complete = RummyRules::IsValidDeclaredGroup(rest, wild).points == 0;
    engine::Reply<bool> gate;
    probe_(gate.Callback());
    const bool reachable = co_await gate;
    if (!reachable || !StillTurn(state_, key)) {
      co_await Seconds(1);
      continue;
    }
    Publish(
        [this, key, discard, rest, complete](GameState& state) {
          if (!StillTurn(state, key) || !state.isTakeCard) return false;
          PlayerState& seat = *state.Seat(key.seat);
          const CardList hand = seat.Hand();
          if (auto arranged = ArrangeLike(WithCard(rest, discard), hand)) {
            seat.declaredDeck = std::move(*arranged);
          }
          return complete ? Show(state, key, discard) : Discard(state, key, discard);
        },
        tasks().Guard([this, key, discard, complete] {
          if (!complete) {
            Call(key.seat, "PutCard", Arguments({discard.rankCard, discard.Suit(), 0}),
                 Target::All);
          }
        }));
    co_return;
  }
}

Routine PracticeTable::ShowWinner(double game) {
  if (client_.IsMaster()) client_.SetRoomAccess(true, true);
  for (;;) {
    if (state_.currentState != kResult || state_.gameStartTime != game) co_return;
    const bool pending = std::ranges::any_of(state_.players, &PlayerState::IsStillPlaying);
    if (!pending) break;
    if (client_.IsMaster()) {
      std::vector<QString> late;
      for (const PlayerState& seat : state_.players) {
        if (seat.IsStillPlaying()) late.push_back(seat.id());
      }
      Publish([this](GameState& state) { return ForceDeclarations(state, true); },
              tasks().Guard([this, late] { PayIn(late); }));
      const PlayerState* mine = MySeat();
      const double window =
          timings_.declaration + (mine && mine->IsStillPlaying() ? 0 : timings_.declarationGrace);
      if (client_.Time() >= game + window - 1) {
        Publish([this](GameState& state) { return ForceDeclarations(state, false); },
                tasks().Guard([this, late] { PayIn(late); }));
      }
    }
    co_await Seconds(1);
  }
  co_await Seconds(2);
  const PlayerState* mine = MySeat();
  if (mine && mine->currentState == kWinner && mine->amountWon == 0) {
    Publish([this, game](GameState& state) {
      PlayerState* seat = state.Seat(me_.playerID);
      if (state.currentState != kResult || state.gameStartTime != game || !seat ||
          seat->currentState != kWinner || seat->amountWon != 0) {
        return false;
      }
      seat->amountWon = state.totalPot;
      seat->playerData.money += state.totalPot;
      return true;
    });
  }
  if (client_.IsMaster()) {
    const auto winner = std::ranges::find(state_.players, kWinner, &PlayerState::currentState);
    if (winner != state_.players.end()) {
      Call(winner->id(), "potAmountanim", Node::Array(), Target::AllViaServer);
    }
  }
  // The chips fly, then the score card shows before the next game.
  co_await Seconds(4 + 3);
  while (state_.currentState == kResult && state_.gameStartTime == game) {
    if (client_.IsMaster()) {
      const bool bot_goes = state_.players.size() + state_.waitingPlayers.size() > 2 &&
                            std::ranges::any_of(state_.players, [](const PlayerState& seat) {
                              return seat.playerData.isBot;
                            });
      Publish([this](GameState& state) { return Reset(state); }, tasks().Guard([this, bot_goes] {
        if (bot_goes) RemoveBotObject();
        client_.SetRoomAccess(true, true);
      }));
    }
    co_await Seconds(1);
  }
}

// The computer player.

Routine PracticeTable::AddBotIfRequired() {
  for (double waited = 0; waited < timings_.lonePlayerWait; ++waited) {
    co_await Seconds(1);
    if (state_.currentState != kWaiting) co_return;
  }
  AddBot();
}

void PracticeTable::AddBot() {
  if (!client_.IsMaster() || state_.hasBot) return;
  Publish(
      [](GameState& state) {
        if (state.hasBot) return false;
        state.hasBot = true;
        state.botCount += 1;
        return true;
      },
      tasks().Guard([this] {
        engine::RandomSource& random = scene().random();
        PlayerData bot;
        bot.playerID = "botId" + QString::number(state_.botCount);
        bot.playerName = GenerateName(random, random.Range(kShortestName, kLongestName + 1));
        bot.isBot = true;
        bot.profilePicURL = QString::number(random.Range(0, 9));
        bot.avatarIndex = 1;
        bot.silver = bot.money = random.Range(9000, 10000);
        client_.InstantiateRoomObject(kBotTemplate, json::ToNode(bot));
      }));
}

void PracticeTable::RemoveBotObject() {
  if (bot_object_ && client_.IsMaster()) client_.DestroyObject(bot_object_);
}

}  // namespace rummy::practice
