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

  // A photo is known by its name, which ends its address: what follows the last slash. Its
  // address may change with the services' public address; its name does not.
  static QString NameOf(const QString& address);

  // Returns the photo's address. Refuses what is too large or not a JPEG or PNG image, a player
  // who has sent too many today, an address whose players together have sent too many bytes
  // today, and any photo while the disk has no more than its reserve free. Photos that no card
  // names are kept for a day: each upload first deletes those that came more than a day before
  // it, as only uploads add to them.
  QString Add(const QString& player, const QByteArray& bytes, const QString& address = {});
  std::optional<Photo> Find(const QString& name);
  // Keeps the photo at this address for good. Refuses one that this player did not upload.
  void MarkSubmitted(const QString& player, const QString& address);
  // Deletes the player's submitted photos but those named by these addresses: the ones that their
  // records show now, whatever the public address was when they were sent.
  void KeepSubmittedOnly(const QString& player, const QStringList& addresses);

 private:
  // Refuses while the disk that holds the data has no more than the reserve free beyond `bytes`.
  void RequireRoomFor(qsizetype bytes);

  Context& context_;
};

}  // namespace rummy::services
