// Each player's keyed texts and statistics.
#pragma once

#include <map>

#include "services/money/ledger.h"
#include "services/players/title_data.h"

namespace rummy::services {

using Texts = std::map<QString, QString>;

enum class Store {
  // Partly written by the player's phone.
  User = 0,
  // Written by the services alone.
  ReadOnly = 1,
};

enum class Visibility { Private, Public };

class PlayerData {
 public:
  PlayerData(Context& context, Ledger& ledger, TitleData& title)
      : db_(context.db), ledger_(ledger), title_(title) {}

  QString Get(const QString& player, Store store, const QString& key);
  void Set(const QString& player, Store store, const QString& key, const QString& value,
           Visibility visibility = Visibility::Private);
  // Refuses every key that is not the phone's to write.
  void SetFromPhone(const QString& player, const QString& key, const QString& value,
                    Visibility visibility);

  // All user data as the owner sees them, with the maintenance flag that holds for everyone.
  Texts UserData(const QString& player);
  // What another player may read: never a money figure, a name in full, a birthday or a contact.
  Texts PublicUserData(const QString& player);
  // The stored records, with the balances as the ledger has them now.
  Texts ReadOnlyData(const QString& player);
  Texts Balances(const QString& player);

  bool IsBanned(const QString& player);
  void SetBanned(const QString& player, bool banned);

  // Returns the new value.
  qint64 AddToStatistic(const QString& player, const QString& name, qint64 amount);
  qint64 Statistic(const QString& player, const QString& name);
  std::map<QString, qint64> Statistics(const QString& player);
  // Those that profiles and leaderboards show to everyone.
  std::map<QString, qint64> PublicStatistics(const QString& player);
  static bool IsPublicStatistic(const QString& name);

 private:
  Texts Stored(const QString& player, Store store, bool only_public);

  Database& db_;
  Ledger& ledger_;
  TitleData& title_;
};

}  // namespace rummy::services
