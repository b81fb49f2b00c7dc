#include "backend/table/open_matches.h"

#include <QSaveFile>

#include "foundation/log/logger_utils.h"

namespace rummy {
namespace {

// A line is '+' or '-' and a token: opened, or paid out or released.
constexpr char kOpened = '+';
constexpr char kClosed = '-';
constexpr int kSpareLines = 64;

}  // namespace

OpenMatches::OpenMatches(engine::Scene& scene, const QString& path) : scene_(scene), path_(path) {
  TryToKeep();
}

bool OpenMatches::TryToKeep() {
  if (lock_ || !HasFile()) return lock_ != nullptr;
  auto lock = std::make_unique<QLockFile>(path_ + ".lock");
  // A server keeps the file for as long as it runs: the lock is stale only once its holder is gone.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) {
    if (!std::exchange(told_of_other_, true)) {
      LoggerUtils::LogError(scene_, "Another table server keeps its open matches in " + path_);
    }
    return false;
  }
  lock_ = std::move(lock);
  file_.setFileName(path_);
  if (file_.open(QIODevice::ReadOnly)) {
    while (!file_.atEnd()) {
      const QByteArray line = file_.readLine().trimmed();
      const QString token = QString::fromUtf8(line.mid(1));
      if (line.startsWith(kOpened)) earlier_.insert(token);
      if (line.startsWith(kClosed)) earlier_.erase(token);
    }
    file_.close();
  }
  Compact();
  return true;
}

void OpenMatches::Released(const QStringList& tokens) {
  for (const QString& token : tokens) {
    if (earlier_.erase(token) > 0) Append(kClosed, token);
  }
}

void OpenMatches::Hold(const QString& token) {
  if (token.isEmpty() || !held_.insert(token).second) return;
  Append(kOpened, token);
}

void OpenMatches::LetGo(const QString& token) {
  if (held_.erase(token) > 0) Append(kClosed, token);
}

// The line reaches the system at once, so that it outlives a crash of this program.
void OpenMatches::Append(char change, const QString& token) {
  if (!file_.isOpen()) return;
  file_.write(change + token.toUtf8() + '\n');
  file_.flush();
  if (++lines_ > 2 * static_cast<int>(earlier_.size() + held_.size()) + kSpareLines) Compact();
}

void OpenMatches::Compact() {
  if (!lock_) return;
  file_.close();
  QSaveFile rewrite(file_.fileName());
  lines_ = 0;
  if (rewrite.open(QIODevice::WriteOnly)) {
    for (const std::set<QString>* open : {&earlier_, &held_}) {
      for (const QString& token : *open) {
        rewrite.write(kOpened + token.toUtf8() + '\n');
        ++lines_;
      }
    }
  }
  if (!rewrite.commit() || !file_.open(QIODevice::Append)) {
    LoggerUtils::LogError(scene_, "Cannot keep the open matches in " + file_.fileName());
  }
}

}  // namespace rummy
