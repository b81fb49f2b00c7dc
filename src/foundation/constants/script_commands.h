// The shell command lines of the table server's backend scripts: change into the backend's folder,
// run its script command, name the script, and append the Base64 text of the script's argument.
#pragma once

#include <QString>

namespace rummy {

struct ScriptCommands {
  // Changes into the backend's deployment folder.
  QString Path = "cd /var/www/brenvale/api";
  QString server_script = "php artisan command:executeServerScript";
  // A whole prefix from older settings, which then stands for the two above.
  QString prefix;

  QString Prefix() const { return prefix.isEmpty() ? Path + " && " + server_script : prefix; }
  // The line to which a script's argument is appended.
  QString Line(const QString& script) const { return Prefix() + ' ' + script + ' '; }
};

}  // namespace rummy
