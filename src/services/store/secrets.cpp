/*
 * Hashes secrets and passwords with libsodium, and reads and appends to files that only their
 * owner should open. Each hashing function first calls RequireSodium. Failures to hash or to write
 * throw StorageError, while a failed read gives empty bytes.
 */
#include "services/store/secrets.h"

#include <sodium.h>

#include <QFile>

#include "services/store/database.h"

namespace rummy::services {
namespace {

void RequireSodium() {
  // A static local is initialised once even when several threads arrive together, as password
  // hashing on a pool may. A failed start is remembered, so each later call throws too.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw StorageError("libsodium could not start");
}

}  // namespace

// Uses no salt or key, so equal secrets give equal text and a stored hash can be looked up
// directly. The 32-byte digest becomes 64 hex digits. It is fast, which suits long random secrets;
// passwords go through HashPassword.
QString HashSecret(const QString& secret) {
  RequireSodium();
  const QByteArray bytes = secret.toUtf8();
  QByteArray digest(crypto_generichash_BYTES, Qt::Uninitialized);
  crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(),
                     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr,
                     0);
  return QString::fromLatin1(digest.toHex());
}

QString HashPassword(const QString& password, bool cheap) {
  RequireSodium();
  const QByteArray bytes = password.toUtf8();
  const auto passes = cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto memory = cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  char hash[crypto_pwhash_STRBYTES];
  // The text written here carries its own random salt and costs. Hashing one password twice
  // therefore gives different texts, and PasswordMatches can check cheap and full hashes alike
  // without being told which it has.
  if (crypto_pwhash_str_alg(hash, bytes.data(), bytes.size(), passes, memory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw StorageError("out of memory while hashing a password");
  }
  return QString::fromLatin1(hash);
}

bool PasswordMatches(const QString& password, const QString& hash) {
  RequireSodium();
  const QByteArray bytes = password.toUtf8();
  return crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.data(), bytes.size()) == 0;
}

void AppendToPrivateFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // The owner-only rights apply when this call creates the file; an existing one keeps its own.
  // Empty bytes just create it. Flushing brings a write error out here, where it can still be
  // thrown, instead of at closing.
  if (!file.open(QFile::WriteOnly | QFile::Append, QFile::ReadOwner | QFile::WriteOwner) ||
      file.write(bytes) != bytes.size() || !file.flush()) {
    throw StorageError(path + ": " + file.errorString());
  }
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  // A missing, unreadable or empty file all give empty bytes, so callers cannot tell them apart.
  return file.exists() && file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace rummy::services
