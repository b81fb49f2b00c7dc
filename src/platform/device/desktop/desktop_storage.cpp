/*
 * Keeps the secrets as one JSON object in memory and writes the whole object back after each
 * change. The constructor settles whether later writes try the keychain or go straight to the
 * file.
 */
#include "platform/device/desktop/desktop_storage.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QFile>
#include <QSaveFile>

namespace device {
namespace {

constexpr auto kKeychainService = "rummy";

void WriteForOwner(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  // The save file replaces the old one only on commit, so a failed step leaves that intact.
  // Permissions are narrowed before any content is written.
  const bool written = file.open(QFile::WriteOnly) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(content) == content.size() && file.commit();
  if (!written) qWarning("Cannot write %s.", qUtf8Printable(path));
}

}  // namespace

DesktopSecrets::DesktopSecrets(QString path, bool use_keychain) : path_(std::move(path)) {
  QByteArray stored;
  // The file comes first: one left by a failed keychain write is newer than the keychain's entry.
  if (QFile file(path_); file.open(QFile::ReadOnly)) {
    stored = file.readAll();
  } else if (const auto entry = use_keychain ? ReadKeychain() : std::nullopt) {
    stored = *entry;
    in_keychain_ = true;
  }
  secrets_ = json::Node::Parse(stored).value_or(json::Node::Object());
}

void DesktopSecrets::Write(const QString& key, const QString& secret) {
  secrets_.Set(key, secret);
  Store();
}

void DesktopSecrets::Remove(const QString& key) {
  secrets_.Remove(key);
  Store();
}

std::optional<QByteArray> DesktopSecrets::ReadKeychain() const {
  QKeychain::ReadPasswordJob job(kKeychainService);
  // The job lives on the stack and must not delete itself.
  job.setAutoDelete(false);
  job.setKey(path_);
  QEventLoop wait;
  QObject::connect(&job, &QKeychain::Job::finished, &wait, &QEventLoop::quit);
  job.start();
  wait.exec();
  // A missing entry still proves that the keychain works, so it yields empty text rather than no
  // value.
  if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) return {};
  return job.textData().toUtf8();
}

void DesktopSecrets::Store() {
  const QByteArray content = secrets_.ToJson();
  if (!in_keychain_) return WriteForOwner(path_, content);

  auto* job = new QKeychain::WritePasswordJob(kKeychainService);  // Deletes itself.
  job->setKey(path_);
  job->setTextData(content);
  // Path and content are copied because the job finishes after Store has returned. Success removes
  // the file, which would otherwise win at the next start.
  QObject::connect(job, &QKeychain::Job::finished, job, [job, path = path_, content] {
    job->error() == QKeychain::NoError ? void(QFile::remove(path)) : WriteForOwner(path, content);
  });
  job->start();
}

}  // namespace device
