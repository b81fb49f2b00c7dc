// The matches that this table server has opened and not paid out, kept in a file of its data
// folder. A run that ends without paying them out, by a crash or a stop, leaves them there, and
// the next run tells the services that it no longer holds them, so that their entries go back.
#pragma once

#include <QFile>
#include <QLockFile>
#include <QStringList>
#include <memory>
#include <set>

#include "platform/engine/scene.h"

namespace rummy {

class OpenMatches {
 public:
  // Without a file nothing is kept.
  OpenMatches(engine::Scene& scene, const QString& path);

  // Takes the file unless another table server keeps it, as one that is still stopping may. Until
  // then the matches are only held in memory, and the ones of the run before are unknown.
  bool TryToKeep();
  bool HasFile() const { return !path_.isEmpty(); }

  // Those that the run before left open, and that the services have not yet been told of.
  QStringList Earlier() const { return {earlier_.begin(), earlier_.end()}; }
  void Released(const QStringList& tokens);

  void Hold(const QString& token);
  void LetGo(const QString& token);

 private:
  void Append(char change, const QString& token);
  // Writes only what is still open, once the file has grown well beyond it.
  void Compact();

  engine::Scene& scene_;
  const QString path_;
  std::unique_ptr<QLockFile> lock_;
  bool told_of_other_ = false;
  QFile file_;
  std::set<QString> earlier_;
  std::set<QString> held_;
  int lines_ = 0;
};

}  // namespace rummy
