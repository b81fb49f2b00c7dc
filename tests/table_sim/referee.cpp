/*
 * Watches a simulated match from outside and collects violations of the game's rules, of secrecy
 * and of the accounts. Each room's publications are checked as they come and kept as copies,
 * against which the states that phones decode are compared. Each settled round adds to a ledger of
 * expected prizes and gains, and CheckAftermath holds that ledger against the services' books. A
 * referee must therefore exist before the first room opens, know the players before they pay
 * anything, and be asked for the aftermath only when the rooms have closed.
 */
#include "table_sim/referee.h"

#include "platform/net/server.h"
#include "services/money/paise.h"
#include "table_core/rules/rummy_rules.h"
#include "table_core/state/hidden_cards.h"
#include "table_core/state/timings.h"

namespace rummy::sim {
namespace {

// Longer than any one timer of a table.
constexpr double kStuckSeconds = 60;
// How many of a table's latest states a phone may still be catching up with.
constexpr int kStatesInFlight = 400;

// Rounding matters because amounts are doubles: 0.29 * 100 comes out just under 29, and a plain
// cast would lose a paisa.
Paise ToPaise(double amount) {
  return std::llround(amount * 100);
}

// What a player gets of a gross win, as the services round it.
Paise Net(Paise gross) {
  // Keeps 98 percent, and adding 50 before the division rounds halves up: 125 paise give 12300 /
  // 100 = 123, not 122.
  return (gross * 98 + 50) / 100;
}

// Seats and waiting players, as the server keeps them and as a phone has them.
std::vector<const PlayerState*> PeopleOf(const GameState& state) {
  // The pointers lead into `state`, so the list is of use only while that state lives and its seat
  // lists are unchanged.
  std::vector<const PlayerState*> people;
  for (const auto* list : {&state.players, &state.waitingPlayers}) {
    for (const PlayerState& seat : *list) people.push_back(&seat);
  }
  return people;
}

bool HoldsACard(const PlayerState& seat) {
  return !seat.Hand().empty() || !WithoutBlanks(seat.currentCardsTemp).empty() ||
         !CardsOf(seat.declaredDeck).empty() || !CardsOf(seat.declaredDeckTemp).empty();
}

bool HoldsABlank(const PlayerState& seat) {
  for (const GroupList* groups : {&seat.declaredDeck, &seat.declaredDeckTemp}) {
    for (const GroupCardData& group : *groups) {
      if (std::ranges::any_of(group.cardDataArray, &CardData::IsBlank)) return true;
    }
  }
  return false;
}

// What a loser pays: the points of the groups it shows, or the fixed points of its kind of loss.
std::optional<int> LoserPoints(const PlayerState& seat, int wildRank) {
  // The points are worked out anew from the cards and the kind of loss, without looking at
  // seat.point, so that NoteSettlement can compare the two. An empty result means that the seat is
  // in no losing state.
  switch (seat.currentState) {
    case SeatState::FirstDrop:
    case SeatState::MiddleDrop:
      return seat.DropPoints();
    case SeatState::WrongShow:
      return kMaxPoints;
    // Even a declared hand worth 0 points pays the minimum, since the score is clamped from below
    // too.
    case SeatState::Declared:
      return std::clamp(RummyRules::JudgeInPlace(seat.declaredDeck, wildRank).points,
                        kMinLoserPoints, kMaxPoints);
    default:
      return std::nullopt;
  }
}

}  // namespace

Referee::Referee(test::World& world, QIODevice* trace)
    : world_(world), trace_(trace), tasks_(world.clock) {
  connect(&world.rooms(), &TableRoomManager::RoomOpened, this, &Referee::Watch);
  tasks_.Start(Patrol());
}

void Referee::NotePlayer(const QString& id) {
  // try_emplace keeps the first balance if the same id is noted again, so a later call cannot hide
  // what was already won or lost.
  starting_balances_.try_emplace(id, ToPaise(world_.services.Cash(id)),
                                 ToPaise(world_.services.Chips(id)));
}

void Referee::WatchPhone(test::Phone& phone) {
  connect(&phone.session(), &TableSession::Joined, this, [this, &phone] {
    GameManager* table = phone.session().table();
    // Joined can come more than once for the same table object. The property marks a table that is
    // already connected, so a decoded state is not checked twice.
    if (!table || table->property("refereed").toBool()) return;
    table->setProperty("refereed", true);
    // The table is the connection's context as well as its sender, so the lambda and its raw
    // pointer go when the table does.
    connect(table, &GameManager::StateDecoded, table,
            [this, table, id = phone.id()] { CheckPhone(*table, id); });
  });
}

void Referee::Report(const QString& violation) {
  violations_.append(QString("at %1 s: %2").arg(world_.clock.Now()).arg(violation));
}

void Referee::Watch(TableRoomInfo& room) {
  // The first room's settings serve CheckMoney for the whole match, which presumes that every room
  // plays for the same stakes.
  if (!table_) table_ = room.gameState().gameController;
  last_change_[room.roomName] = world_.clock.Now();
  // A phone may see the table as it was hosted, before its first publication.
  published_[room.gameManager.net_id()].push_back(room.gameState());
  connect(&room.gameManager, &GameManager::StatePublished, this, [this, &room] {
    last_change_[room.roomName] = world_.clock.Now();
    const GameState& state = room.gameState();
    // Waiting does not count as play. PlayMatch reads this time to give up on a table where
    // nothing has been played for too long.
    if (state.currentState != TablePhase::Waiting) last_play_ = world_.clock.Now();

    std::deque<GameState>& published = published_[room.gameManager.net_id()];
    // The state is copied, because the room's own goes on changing while phones are still decoding
    // earlier ones. Past the limit the oldest copy is dropped, and a phone that far behind would
    // be reported.
    published.push_back(state);
    if (published.size() > kStatesInFlight) published.pop_front();
    if (state.currentState == TablePhase::Turns) CheckTurn(state);
    // This runs in every phase, not only during turns, because the publication that leaves the
    // Turns phase also ends a turn.
    CheckBotTurn(room);
  });
  connect(&room.gameManager, &GameManager::RoundSettled, this,
          [this, &room] { NoteSettlement(room.gameState()); });
}

// A phone decodes what the server published a moment ago as its player may see it, and nothing
// else; and before the result it holds no card of another seat, nor of the closed deck.
void Referee::CheckPhone(const GameManager& mirror, const QString& id) {
  const GameState& decoded = mirror.gameState;
  if (!HandsShown(decoded)) {
    for (const PlayerState* seat : PeopleOf(decoded)) {
      if (seat->Id() != id && HoldsACard(*seat)) {
        Report(QString("a phone of %1 holds cards of %2").arg(id, seat->Id()));
      }
    }
  }
  // Balances stay private even at the result, so this loop stands outside the HandsShown test.
  for (const PlayerState* seat : PeopleOf(decoded)) {
    if (seat->Id() != id &&
        seat->playerData.money + seat->playerData.gold + seat->playerData.silver != 0) {
      Report(QString("a phone of %1 knows the balance of %2").arg(id, seat->Id()));
    }
  }
  if (!std::ranges::all_of(decoded.currentDeck, &CardData::IsBlank) ||
      !decoded.TakenCard.IsBlank()) {
    Report(QString("a phone of %1 knows a card of the closed deck").arg(id));
  }
  const auto published = published_.find(mirror.net_id());
  if (published == published_.end()) return;
  // Each kept state is cut down to what this player may see before it is compared. A match with
  // any of them is enough; the order in which a phone decodes them is not checked.
  const bool known = std::ranges::any_of(
      published->second, [&](const GameState& state) { return SeenBy(state, id) == decoded; });
  if (!known) {
    Report(QString("a phone of %1 decoded a state that the server never published").arg(id));
  }
}

void Referee::CheckHands(const GameState& state) {
  for (const PlayerState& seat : state.players) {
    if (HoldsABlank(seat)) Report(QString("%1 holds a blank card").arg(seat.Id()));
  }
}

void Referee::CheckTurn(const GameState& state) {
  if (std::ranges::count_if(state.players, &PlayerState::isMyTurn) != 1) {
    Report("not exactly one seat is on turn");
  }
  if (state.isTakeCard) return;  // A card may be on its way.

  CheckHands(state);
  CardList cards = state.currentDeck;
  const auto add = [&](const CardList& more) {
    cards.insert(cards.end(), more.begin(), more.end());
  };
  add(state.opencard);
  for (const PlayerState& seat : state.players) {
    const CardList hand = seat.Hand();
    if (std::ssize(hand) != kCardCount) {
      Report(QString("%1 holds %2 cards").arg(seat.Id()).arg(hand.size()));
    }
    add(hand);
  }

  const bool one_deck = state.gameController.HasTwoSeats();
  // The closed deck, the open cards and the hands must add up. With two seats, two hands of 13
  // take 26 of the 46 cards, and 20 lie in the decks.
  if (cards.size() != (one_deck ? 46 : 100)) Report(QString("%1 cards in play").arg(cards.size()));
  std::map<std::pair<int, int>, int> copies;
  for (const CardData& card : cards) {
    // One deck allows a single copy of each face and two decks allow two, as `one_deck` counts as
    // 1 in the subtraction. Printed jokers are left out.
    if (card.suitCard != CardSuit::Joker && ++copies[{card.Suit(), card.rankCard}] > 2 - one_deck) {
      Report("a card is doubled");
    }
  }
}

// A computer player ends its turn in time, unless the services were away during it.
void Referee::CheckBotTurn(const TableRoomInfo& room) {
  const GameState& state = room.gameState();
  const PlayerState* seat = state.SeatOnTurn();
  const bool on_turn = seat && state.currentState == TablePhase::Turns;
  const std::pair<QString, double> turn =
      on_turn ? std::pair(seat->Id(), seat->myTurnTime) : std::pair(QString(), 0.0);
  // Stores the present turn and takes out the one noted at the last publication. A turn is the
  // seat together with its starting time, so the same seat with a new time counts as a new turn.
  // An empty id means that nobody was on turn.
  const auto [id, began] = std::exchange(turns_[room.roomName], turn);
  if (id.isEmpty() || turn == std::pair(id, began)) return;
  const PlayerState* bot = state.FindSeat(id);
  const double now = world_.clock.Now();
  const bool excused = std::ranges::any_of(
      outages_, [&](const auto& outage) { return outage.first < now && outage.second > began; });
  if (bot && bot->IsBot() && now - began >= timings::kTurn && !excused) {
    Report(QString("%1 let its turn time out").arg(id));
  }
}

void Referee::NoteSettlement(const GameState& state) {
  ++rounds_;
  CheckHands(state);
  for (const PlayerState& seat : state.players) {
    if (seat.isSpectator || seat.currentState == SeatState::Winner) continue;
    const std::optional<int> owed = LoserPoints(seat, state.WildRank());
    if (!owed) {
      Report(QString("%1 is in state %2 at the settlement")
                 .arg(seat.Id())
                 .arg(static_cast<int>(seat.currentState)));
    } else if (seat.point != *owed) {
      Report(QString("%1 is charged %2 points in state %3, not %4")
                 .arg(seat.Id())
                 .arg(seat.point)
                 .arg(static_cast<int>(seat.currentState))
                 .arg(*owed));
    }
  }
  for (const PlayerState& seat : state.players) {
    // Winning is not enough to count as a show: the bot must also hold a full hand whose groups
    // score 0.
    const bool valid = seat.Hand().size() == kCardCount &&
                       RummyRules::JudgeInPlace(seat.declaredDeck, state.WildRank()).points == 0;
    if (seat.IsBot() && seat.currentState == SeatState::Winner && valid) ++bot_shows_;
  }
  if (trace_) trace_->write(json::ToJson(state) + '\n');

  const RummyGameData& table = state.gameController;
  if (!table.IsPoints()) {
    if (state.hasSplitAmount) {
      Paise shares = 0;
      for (const PlayerState& seat : state.players) {
        prizes_.insert({seat.Id(), ToPaise(seat.splitAmount)});
        shares += ToPaise(seat.splitAmount);
      }
      // Rounded shares may not use up the pot. If 10000 paise are split into three shares of 3333,
      // one paisa stays behind, and CheckMoney expects to find just that in the pot.
      split_remainders_[state.currentMatchToken] = ToPaise(state.totalPot) - shares;
    }
    // The round's winner takes the pool's pot, and the leader on points a last deal's.
    const auto leader = std::ranges::max_element(state.players, {}, &PlayerState::totalPoints);
    // These are prizes that may be paid, not ones that must be: CheckMoney looks up each payment
    // here and ignores entries left over. A seat that is both winner and leader is entered once.
    for (const PlayerState& seat : state.players) {
      if (seat.currentState == SeatState::Winner || &seat == &*leader) {
        prizes_.insert({seat.Id(), ToPaise(state.totalPot)});
      }
    }
    return;
  }
  Paise lost = 0;
  QString winner;
  for (const PlayerState& seat : state.players) {
    if (seat.currentState == SeatState::Winner) {
      winner = seat.Id();
    } else {
      // Each loser's payment is rounded by itself. At a boot of 2, losses of 20 and 80 points cost
      // 4000 and 16000 paise; the winner gains Net(20000) = 19600, while the prize is noted as the
      // gross 20000.
      lost += ToPaise(table.Boot() * seat.point);
      points_gains_[seat.Id()] -= ToPaise(table.Boot() * seat.point);
    }
  }
  points_gains_[winner] += Net(lost);
  prizes_.insert({winner, lost});
}

engine::Routine Referee::Patrol() {
  for (;;) {
    co_await engine::Seconds(kStuckSeconds);
    for (const TableRoomInfo& room : world_.rooms().roomList()) {
      const TablePhase phase = room.gameState().currentState;
      // A table may wait for people as long as it likes. In other phases a standstill is noticed
      // on the first round of this patrol after the limit, and reported again on each later one.
      if (phase != TablePhase::Waiting &&
          world_.clock.Now() - last_change_[room.roomName] > kStuckSeconds) {
        Report(QString("a table is stuck in phase %1").arg(static_cast<int>(phase)));
      }
    }
  }
}

void Referee::CheckAftermath() {
  if (!world_.rooms().roomList().empty()) Report("a room is left");
  if (world_.server.Get<net::Server>().ObjectCount() > 0) Report("a networked object is left");
  CheckMoney();
}

void Referee::CheckMoney() {
  for (const QString& fault : world_.services.Audit()) Report("the books: " + fault);
  for (const auto& [token, left] : world_.services.Pots()) {
    // A pot without a split must be empty: the lookup enters 0 for an unknown token. That also
    // brings every listed pot into the sum of remainders below.
    if (left != split_remainders_[token]) {
      Report(QString("%1 paise are left in the pot of '%2'").arg(left).arg(token));
    }
  }

  services::Database& db = world_.services.domain().context.db;
  // What went into the pots and came out of them, by reason.
  std::map<QString, Paise> flows;
  for (const services::Database::Row& row :
       db.Rows("SELECT m.reason, sum(p.paise) FROM movements m JOIN postings p"
               " ON p.movement = m.id WHERE p.holder GLOB '@pot:*' GROUP BY m.reason")) {
    flows[row[0].toString()] = row[1].toLongLong();
  }
  Paise remainders = 0;
  for (const auto& [token, left] : split_remainders_) remainders += world_.services.Pots()[token];
  // Money leaving a pot is negative in the postings, hence the minus signs. Entries of 10000 match
  // prizes of -9999 and a remainder of 1.
  if (flows["entry"] != -flows["refund"] - flows["win"] + remainders) {
    Report(QString("entries of %1 paise, but refunds of %2, prizes of %3 and remainders of %4")
               .arg(flows["entry"])
               .arg(-flows["refund"])
               .arg(-flows["win"])
               .arg(remainders));
  }
  if (!table_) return;
  const Paise entry = ToPaise(table_->Entry());
  for (const services::Database::Row& row :
       db.Rows("SELECT p.paise FROM movements m JOIN postings p ON p.movement = m.id"
               " WHERE m.reason IN ('entry', 'refund') AND p.holder GLOB '@pot:*'")) {
    const Paise paise = std::abs(row[0].toLongLong());
    // Each single posting is held against the entry, and smaller amounts pass.
    if (paise > entry) Report(QString("%1 paise moved for an entry of %2").arg(paise).arg(entry));
  }
  // Every prize goes to a player whom a settled round gave it, and only once. A computer
  // player's lands in the house.
  for (const services::Database::Row& row :
       db.Rows("SELECT sum(p.paise), max(CASE WHEN p.holder NOT GLOB '@*' THEN p.holder END)"
               " FROM movements m JOIN postings p ON p.movement = m.id"
               " WHERE m.reason = 'win' AND p.holder NOT GLOB '@pot:*' GROUP BY m.id")) {
    // Adding up all postings outside the pots gives the gross prize, the player's part together
    // with whatever '@' holders received. The name is empty when only such holders were paid, as
    // for a bot.
    const Paise gross = row[0].toLongLong();
    const QString player = row[1].toString();
    const auto prize = std::ranges::find_if(prizes_, [&](const auto& given) {
      const bool to_house = player.isEmpty() && given.first.startsWith("bot ");
      return given.second == gross && (given.first == player || to_house);
    });
    if (prize == prizes_.end()) {
      Report(QString("a prize of %1 paise to '%2' that no round gave").arg(gross).arg(player));
    } else {
      prizes_.erase(prize);
    }
  }

  if (!table_->IsPoints()) return;
  for (const auto& [id, start] : starting_balances_) {
    const Paise now =
        ToPaise(table_->IsCash() ? world_.services.Cash(id) : world_.services.Chips(id));
    const Paise gain = now - (table_->IsCash() ? start.first : start.second);
    // Points tables settle after each round, so the gains of all rounds together must explain the
    // change in balance. A player who was in no settled round is expected to gain 0.
    if (gain != points_gains_[id]) {
      Report(QString("%1 gained %2 paise, not %3").arg(id).arg(gain).arg(points_gains_[id]));
    }
  }
}

}  // namespace rummy::sim
