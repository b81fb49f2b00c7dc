// Photos of identity cards, kept under generated names that nobody can guess.
#pragma once

#include <optional>

#include "services/context.h"

namespace rummy::services {

class Photos {
 public:
  static constexpr char kPath[] = "/uploads/";
  static constexpr qsizetype kLargestBytes = 8 * 1024 * 1024;

  struct Photo {
    QString player;
    QByteArray content_type;
    QByteArray bytes;
  };

  explicit Photos(Context& context) : context_(context) {}

  // Returns the photo's address. Refuses what is too large or not a JPEG or PNG image, and a
  // player who has sent too many today.
  QString Add(const QString& player, const QByteArray& bytes);
  // `name` ends the address: what follows its last slash.
  std::optional<Photo> Find(const QString& name);
  // Keeps the photo at this address for good. Refuses one that this player did not upload.
  void MarkSubmitted(const QString& player, const QString& address);
  // Deletes the player's submitted photos but those at these addresses: the ones that their
  // records show now.
  void KeepSubmittedOnly(const QString& player, const QStringList& addresses);

 private:
  Context& context_;
};

}  // namespace rummy::services
