// Names a room for the networking layer.
#pragma once

#include <QString>
#include <QUuid>

namespace rummy::MatchExtensions {

// The MD5 digest of the name, read as a little-endian GUID.
QUuid ToGuid(const QString& roomName);

}  // namespace rummy::MatchExtensions
