#include "platform/device/desktop/desktop_storage.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>

namespace device {
namespace {

void WriteOwnerOnly(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(bytes) == bytes.size() && file.commit();
  if (!written) qWarning("Cannot write %s", qUtf8Printable(path));
}

// Runs before the main loop does, so it may wait.
QByteArray ReadKeychain(const QString& entry) {
  QKeychain::ReadPasswordJob job(QCoreApplication::applicationName());
  job.setAutoDelete(false);
  job.setKey(entry);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
  return job.binaryData();
}

}  // namespace

DesktopSecrets::DesktopSecrets(const QString& folder, bool use_keychain)
    : path_(folder + "/secrets"), use_keychain_(use_keychain) {
  // The file exists only while it is newer than the keychain's entry.
  QFile file(path_);
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll()
                           : use_keychain_                ? ReadKeychain(path_)
                                                          : QByteArray();
  QDataStream(bytes) >> secrets_;
}

void DesktopSecrets::Write(const QString& key, const QString& secret) {
  secrets_[key] = secret;
  Store();
}

void DesktopSecrets::Remove(const QString& key) {
  if (secrets_.remove(key) > 0) Store();
}

void DesktopSecrets::Store() {
  QByteArray bytes;
  QDataStream(&bytes, QIODevice::WriteOnly) << secrets_;
  if (!use_keychain_) return WriteOwnerOnly(path_, bytes);

  auto* job = new QKeychain::WritePasswordJob(QCoreApplication::applicationName());
  job->setKey(path_);
  job->setBinaryData(bytes);
  QObject::connect(job, &QKeychain::Job::finished, [path = path_, bytes](QKeychain::Job* done) {
    if (done->error() == QKeychain::NoError) {
      QFile::remove(path);
    } else {
      WriteOwnerOnly(path, bytes);
    }
  });
  job->start();
}

}  // namespace device
