#include "services/players/photos.h"

#include "services/refusal.h"
#include "services/store/recent_counts.h"

namespace rummy::services {
namespace {

constexpr int kNameLength = 40;
// Uploads that no identity record refers to make way for newer ones beyond this many.
constexpr int kUnsubmittedPerPlayer = 6;

// Decided by the markers that open and close each format; the pixels are never decoded here.
const char* ContentTypeOf(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.mid(12, 4) == "IHDR" &&
      bytes.contains("IEND")) {
    return "image/png";
  }
  if (bytes.startsWith("\xff\xd8\xff") && bytes.contains("\xff\xd9")) return "image/jpeg";
  throw Refusal{"The photo must be a JPEG or PNG image"};
}

}  // namespace

QString Photos::Add(const QString& player, const QByteArray& bytes) {
  if (bytes.size() > kLargestBytes) throw Refusal{"The photo must not be larger than 8 MB"};
  const QString content_type = ContentTypeOf(bytes);
  // Counted under a name that no recipient of a message can have.
  CountRecent(context_, "photos of " + player,
              {{std::chrono::hours(24), context_.options.photos_per_day}},
              "Too many photos were sent today. Try again tomorrow.");
  const QString name = context_.RandomText(kLettersAndDigits, kNameLength);
  context_.db.Run("INSERT INTO photos (name, player, content_type, bytes) VALUES (?, ?, ?, ?)",
                  {name, player, content_type, bytes});
  context_.db.Run(
      "DELETE FROM photos WHERE rowid IN (SELECT rowid FROM photos"
      " WHERE player = ? AND NOT submitted ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
      {player, kUnsubmittedPerPlayer});
  return context_.options.public_url + kPath + name;
}

void Photos::KeepSubmittedOnly(const QString& player, const QStringList& addresses) {
  const QString prefix = context_.options.public_url + kPath;
  for (const Database::Row& row :
       context_.db.Rows("SELECT name FROM photos WHERE player = ? AND submitted", {player})) {
    const QString name = row.at(0).toString();
    if (!addresses.contains(prefix + name)) {
      context_.db.Run("DELETE FROM photos WHERE name = ?", {name});
    }
  }
}

std::optional<Photos::Photo> Photos::Find(const QString& name) {
  const auto row =
      context_.db.First("SELECT player, content_type, bytes FROM photos WHERE name = ?", {name});
  if (!row) return std::nullopt;
  return Photo{row->at(0).toString(), row->at(1).toByteArray(), row->at(2).toByteArray()};
}

void Photos::MarkSubmitted(const QString& player, const QString& address) {
  const QString prefix = context_.options.public_url + kPath;
  if (!address.startsWith(prefix) ||
      context_.db.Run("UPDATE photos SET submitted = 1 WHERE name = ? AND player = ?",
                      {address.mid(prefix.size()), player}) == 0) {
    throw Refusal{"The photo was not uploaded by this player"};
  }
}

}  // namespace rummy::services
