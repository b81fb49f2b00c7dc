// Holds each session and each account to two live links at the table server, so that one session
// presented on thousands of links from hundreds of addresses keeps two places, not thousands.
#pragma once

#include <QHash>
#include <QString>

#include "session/player_manager.h"

namespace rummy {

class SessionLinks {
 public:
  static constexpr qsizetype kMostLinks = 2;

  // `player`'s link now speaks for `key`, a session or an account. Of more than `kMostLinks` that
  // do, the oldest is closed.
  void Hold(const QString& key, PlayerManager& player);
  // `player` is going, and speaks for nothing any more.
  void Forget(const PlayerManager& player);

  qsizetype LinksOf(const QString& key) const;

 private:
  // Oldest first.
  QHash<QString, QList<PlayerManager*>> links_;
  QHash<const PlayerManager*, QStringList> keys_;
};

}  // namespace rummy
