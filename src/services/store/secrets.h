// Hashes of what must not be stored in the clear, and files that only their owner can read.
#pragma once

#include <QString>

namespace rummy::services {

// BLAKE2b in hexadecimal: for tokens and other secrets too random to be guessed.
QString HashSecret(const QString& secret);

// Argon2id with a fresh salt.
QString HashPassword(const QString& password, bool cheap);
bool PasswordMatches(const QString& password, const QString& hash);

// Appends to a file, creating it for its owner alone. Throws StorageError.
void AppendToPrivateFile(const QString& path, const QByteArray& bytes);
// Empty when the file is missing.
QByteArray ReadFile(const QString& path);

}  // namespace rummy::services
