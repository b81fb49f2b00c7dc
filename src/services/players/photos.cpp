/*
 * Takes a player's photo, checks its size, format, the day's quotas and the free disk space, and
 * stores the bytes in the database under a random name. Each upload also leaves a row in
 * `photo_uploads`, from which the daily bytes of a network and the age of a photo are read. A
 * photo starts unsubmitted and can be pushed out by time or by newer uploads, until
 * `MarkSubmitted` fixes it; from then on only `KeepSubmittedOnly` deletes it.
 */
#include "services/players/photos.h"

#include <QStorageInfo>
#include <chrono>

#include "services/refusal.h"
#include "services/store/recent_counts.h"

namespace rummy::services {
namespace {

constexpr int kNameLength = 40;
// Uploads that no identity record refers to make way for newer ones beyond this many.
constexpr int kUnsubmittedPerPlayer = 6;
// And none of them is kept longer than this.
constexpr std::chrono::milliseconds kUnsubmittedFor = std::chrono::hours(24);
constexpr char kTooMany[] = "Too many photos were sent today. Try again tomorrow.";

// Decided by the markers that open and close each format; the pixels are never decoded here.
const char* ContentTypeOf(const QByteArray& bytes) {
  // A PNG has eight bytes of signature, then the four-byte length of its first chunk, so the
  // chunk's type, IHDR, stands at offset 12.
  if (bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.mid(12, 4) == "IHDR" &&
      bytes.contains("IEND")) {
    return "image/png";
  }
  if (bytes.startsWith("\xff\xd8\xff") && bytes.contains("\xff\xd9")) return "image/jpeg";
  throw Refusal{"The photo must be a JPEG or PNG image"};
}

}  // namespace

QString Photos::NameOf(const QString& address) {
  // "/uploads/abc" gives "abc"; a text without a slash comes back whole.
  return address.section('/', -1);
}

QString Photos::Add(const QString& player, const QByteArray& bytes, const QString& address) {
  if (bytes.size() > kLargestBytes) throw Refusal{"The photo must not be larger than 8 MB"};
  const QString content_type = ContentTypeOf(bytes);
  Database& db = context_.db;
  const qint64 now = context_.Now();
  const qint64 day_ago = now - kUnsubmittedFor.count();
  // Must run before the log rows go, since the age of a photo is known only from its row in
  // `photo_uploads`.
  db.Run(
      "DELETE FROM photos WHERE NOT submitted AND name IN"
      " (SELECT name FROM photo_uploads WHERE time <= ?)",
      {day_ago});
  db.Run("DELETE FROM photo_uploads WHERE time <= ?", {day_ago});

  // Counted under a name that no recipient of a message can have.
  CountRecent(context_, "photos of " + player,
              {{std::chrono::hours(24), context_.options.photos_per_day}}, kTooMany);
  const QString from = AddressKeyOf(address);
  // Photos pushed out by newer ones still count here, because their log rows stay for the whole
  // day.
  const qint64 sent_from_here =
      db.Value("SELECT total(size) FROM photo_uploads WHERE address = ? AND time > ?",
               {from, day_ago})
          .toLongLong();
  if (sent_from_here + bytes.size() > context_.options.photo_bytes_per_address_daily) {
    throw Refusal{kTooMany, ErrorCode::TooManyRequests};
  }
  RequireRoomFor(bytes.size());

  const QString name = context_.RandomText(kLettersAndDigits, kNameLength);
  db.Run("INSERT INTO photos (name, player, content_type, bytes) VALUES (?, ?, ?, ?)",
         {name, player, content_type, bytes});
  db.Run("INSERT INTO photo_uploads VALUES (?, ?, ?, ?)", {name, from, bytes.size(), now});
  // The new row is already in, so it counts among the six that the offset skips, newest first; a
  // seventh unsubmitted photo drops the oldest. LIMIT -1 means no limit.
  db.Run(
      "DELETE FROM photos WHERE rowid IN (SELECT rowid FROM photos"
      " WHERE player = ? AND NOT submitted ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
      {player, kUnsubmittedPerPlayer});
  return context_.options.public_url + kPath + name;
}

void Photos::RequireRoomFor(qsizetype bytes) {
  const QString folder = context_.options.data_dir;
  if (folder.isEmpty()) return;  // Kept in memory.
  const QStorageInfo disk(folder);
  // A disk that cannot be read counts as full.
  if (disk.isValid() && disk.bytesAvailable() - bytes > context_.options.disk_reserve_bytes) {
    return;
  }
  throw Refusal{"Photos cannot be taken now: the server's disk is nearly full. Try again later.",
                ErrorCode::Unavailable};
}

void Photos::KeepSubmittedOnly(const QString& player, const QStringList& addresses) {
  QStringList names;
  for (const QString& address : addresses) names << NameOf(address);
  // Unsubmitted photos are left alone; an empty list of addresses deletes all the submitted ones.
  for (const Database::Row& row :
       context_.db.Rows("SELECT name FROM photos WHERE player = ? AND submitted", {player})) {
    const QString name = row.at(0).toString();
    if (!names.contains(name)) context_.db.Run("DELETE FROM photos WHERE name = ?", {name});
  }
}

std::optional<Photos::Photo> Photos::Find(const QString& name) {
  const auto row =
      context_.db.First("SELECT player, content_type, bytes FROM photos WHERE name = ?", {name});
  if (!row) return std::nullopt;
  return Photo{row->at(0).toString(), row->at(1).toByteArray(), row->at(2).toByteArray()};
}

void Photos::MarkSubmitted(const QString& player, const QString& address) {
  // No row changes when the name is unknown or belongs to another player, and both get the same
  // refusal.
  if (context_.db.Run("UPDATE photos SET submitted = 1 WHERE name = ? AND player = ?",
                      {NameOf(address), player}) == 0) {
    throw Refusal{"The photo was not uploaded by this player"};
  }
}

}  // namespace rummy::services
