/*
 * Writes a table choice out as a lobby name, and checks that a name, a mode number and a choice
 * agree. LobbyNameOf joins the parts of the choice with underscores, or hands a private table to
 * PrivateRoomName. CanHost holds the choice to fixed limits, then builds the name anew and
 * compares it with the given one. A private table's code is first cut out of the given name, as
 * the choice does not hold it.
 */
#include "session/lobby_name.h"

#include <array>
#include <limits>

namespace rummy {
namespace {

// A full table's entries then still fit the whole numbers in which stakes are counted.
constexpr int kHighestBoot = std::numeric_limits<int>::max() / (kMaxPoints * kMaxSeats);
constexpr int kLongestStakeName = 60;
constexpr int kLongestPrivateCode = 32;
// Too many codes to try one by one, even of digits alone.
constexpr int kShortestPrivateCode = 6;
constexpr char kPrivate[] = "Private";
constexpr std::array kPointStakes{1, 2, 5, 10, 25, 50};
constexpr std::array kDealAndPoolStakes{25, 50, 80, 100, 500, 1000};

QString NameOf(GameTable tier) {
  // The enum's number is the index, so the list must keep the enum's order. A number outside the
  // list gives an empty string, by which IsPlayable refuses the tier.
  static const QStringList kNames = {"NONE", "ROOKIE", "PRIMARY", "MIDDLE", "HIGH"};
  return kNames.value(static_cast<int>(tier));
}

template <class T>
bool IsOneOf(T value, std::initializer_list<T> allowed) {
  return std::ranges::find(allowed, value) != allowed.end();
}

// Chips are the player's to risk at any stake they can afford; money only at one the lobby shows.
bool IsOffered(const RummyGameData& choice) {
  // Cash Points passes at a stake of 25 and fails at 80; chips pass here at either, and only the
  // limits in IsPlayable hold them.
  const std::span<const int> stakes = StakesOf(choice.CurrentGameMode);
  return !choice.IsCash() ||
         std::ranges::find(stakes, choice._GameModeModel.BootAmount) != stakes.end();
}

bool IsPlayable(const RummyGameData& choice) {
  const GameTableModel& stake = choice._GameModeModel;
  return (choice.IsPoints() || choice.IsDeals() || choice.IsPool()) &&
         IsOneOf(choice.CurrentGamePlayerCount, {2, kMaxSeats}) &&
         IsOneOf(choice.CurrentGameType, {GameType::ONLINE, GameType::PRIVATE}) &&
         IsOneOf(choice.CurrentAmountType, {CashType::CASH, CashType::SILVER}) &&
         (!choice.IsPool() || IsOneOf(choice.poolPoint, {101, 201})) &&
         !NameOf(choice.CurrentGameTable).isEmpty() && stake.BootAmount > 0 &&
         stake.BootAmount <= kHighestBoot && stake.Name.size() <= kLongestStakeName &&
         IsOffered(choice);
}

// The code between the fixed parts of a private lobby's name, or nothing when `lobby_name` is not
// one of this choice.
QString PrivateCodeIn(const RummyGameData& choice, const QString& lobby_name) {
  const QString prefix =
      QStringList{kPrivate, NameOf(choice.CurrentGameMode), NameOf(choice.CurrentGameTable), ""}
          .join('_');
  const QString suffix = '_' + choice._GameModeModel.Name;
  if (!lobby_name.startsWith(prefix) || !lobby_name.endsWith(suffix)) return {};
  // With "Private_POOLRUMMY_PRIMARY_AB_123_101 Pool" the prefix takes 26 characters and the suffix
  // 9 of the 41, which leaves the 6 of "AB_123". Cutting by length lets a code contain
  // underscores.
  return lobby_name.mid(prefix.size(), lobby_name.size() - prefix.size() - suffix.size());
}

}  // namespace

std::span<const int> StakesOf(GameMode mode) {
  if (mode == GameMode::POINTRUMMY) return kPointStakes;
  // NONE gets this list too, so the mode needs a check of its own, as in IsPlayable.
  return kDealAndPoolStakes;
}

QString LobbyNameOf(const RummyGameData& choice, const QString& private_code) {
  if (choice.CurrentGameType == GameType::PRIVATE) return PrivateRoomName(choice, private_code);
  QStringList parts = {NameOf(choice.CurrentGameMode),
                       NameOf(choice.CurrentGameTable),
                       choice.IsCash() ? "CASH" : "SILVER",
                       QString::number(choice.CurrentGamePlayerCount),
                       QString::number(choice._GameModeModel.BootAmount),
                       choice._GameModeModel.Name};
  // In another mode the choice may still hold the total of an earlier Pool table; written out, it
  // would part players who want the same table.
  if (choice.IsPool()) parts.append(QString::number(choice.poolPoint));
  return parts.join('_');
}

QString PrivateRoomName(const RummyGameData& choice, const QString& code) {
  // The seats, the kind of money, the stake's amount and the Pool total are not in this name, so
  // CanHost can test them only on the choice.
  return QStringList{kPrivate, NameOf(choice.CurrentGameMode), NameOf(choice.CurrentGameTable),
                     code, choice._GameModeModel.Name}
      .join('_');
}

bool IsPrivateRoomName(const QString& name) {
  return name.startsWith(QString(kPrivate) + '_');
}

bool CanHost(const RummyGameData& choice, int game_type, const QString& lobby_name) {
  QString code;
  if (choice.CurrentGameType == GameType::PRIVATE) {
    code = PrivateCodeIn(choice, lobby_name);
    // The empty code that stands for a name of the wrong shape fails here as well.
    if (code.size() < kShortestPrivateCode || code.size() > kLongestPrivateCode) return false;
  }
  // For a common table the code is still empty, and LobbyNameOf does not use it.
  return IsPlayable(choice) && game_type == static_cast<int>(choice.CurrentGameMode) &&
         lobby_name == LobbyNameOf(choice, code);
}

}  // namespace rummy
