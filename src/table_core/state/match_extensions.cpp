/*
 * Hashes a room name into a GUID, so equal names give equal ids.
 */
#include "table_core/state/match_extensions.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace rummy::MatchExtensions {

QUuid ToGuid(const QString& roomName) {
  QUuid guid =
      QUuid::fromRfc4122(QCryptographicHash::hash(roomName.toUtf8(), QCryptographicHash::Md5));
  // fromRfc4122 reads big-endian, so digest bytes 01 02 03 04 become 0x04030201 only after this
  // swap.
  guid.data1 = qbswap(guid.data1);
  guid.data2 = qbswap(guid.data2);
  guid.data3 = qbswap(guid.data3);
  return guid;
}

}  // namespace rummy::MatchExtensions
