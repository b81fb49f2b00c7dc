/*
 * Binds named settings to the caller's variables, then fills them from a settings file and from
 * the command line. Each entry carries a setter that parses a text, stores it through a reference
 * and checks it; file lines and options both pass through Set, so they meet the same checks.
 * Errors come back as text, and an empty optional means success. Settings must be added before
 * Load, which refuses unknown keys, and their variables must stay alive as long as the setters can
 * be called.
 */
#include "platform/engine/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace engine {
namespace {

constexpr int kBadSettingExit = 2;
constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString UserFolder(QStandardPaths::StandardLocation location) {
  return QStandardPaths::writableLocation(location) + "/rummy";
}

}  // namespace

Settings::Settings(QString usage, QString name, QString about)
    : usage_(std::move(usage)), name_(std::move(name)), about_(std::move(about)) {}

void Settings::Add(const QString& key, QString& value, const QString& help) {
  Add(key, value, help, {});
}

void Settings::Add(const QString& key, QString& value, const QString& help,
                   const QStringList& choices) {
  // With no choices this text goes unused, because the setter then accepts anything.
  const QString expected = "one of " + choices.join(", ");
  entries_.push_back({key, value, choices.isEmpty() ? help : help + " Is " + expected + ".",
                      expected, [&value, choices](const QString& text) {
                        value = text;
                        return choices.isEmpty() || choices.contains(text);
                      }});
}

void Settings::Add(const QString& key, int& value, const QString& help, int lowest, int highest) {
  // The default shown in the help and the template is the value the variable holds at this moment,
  // so it must be set before the call.
  entries_.push_back({key, QString::number(value), help,
                      QString("a whole number from %1 to %2").arg(lowest).arg(highest),
                      [&value, lowest, highest](const QString& text) {
                        bool ok = false;
                        // The variable is written before the check, and a text that is no number
                        // stores 0. After a failed Load the bound variables may therefore hold
                        // refused values.
                        value = text.toInt(&ok);
                        return ok && value >= lowest && value <= highest;
                      }});
}

void Settings::Add(const QString& key, double& value, const QString& help, double lowest,
                   double highest) {
  entries_.push_back({key, QString::number(value), help,
                      QString("a number from %1 to %2").arg(lowest).arg(highest),
                      [&value, lowest, highest](const QString& text) {
                        bool ok = false;
                        value = text.toDouble(&ok);
                        // NaN fails both comparisons and is refused.
                        return ok && value >= lowest && value <= highest;
                      }});
}

void Settings::Add(const QString& key, bool& value, const QString& help) {
  // Only the exact words count: "True" or "1" is an error, not false.
  const auto set = [&value](const QString& text) {
    value = text == "true";
    return value || text == "false";
  };
  entries_.push_back({key, value ? "true" : "false", help, "true or false", set, true});
}

std::optional<QString> Settings::Load(const QStringList& arguments) {
  Values overrides;
  // The arguments are split first because they may name the folder or file to read, but their
  // settings are held back until the file has been read. A line `volume = 3` with `--volume 5`
  // thus ends as 5.
  if (auto error = Split(arguments, overrides)) return error;

  // Must be noted before the default folder is filled in. A data folder that was given also holds
  // the settings file, so the user's own folders are left alone.
  const bool portable = !data_dir_.isEmpty();
  if (!portable) data_dir_ = UserFolder(QStandardPaths::GenericDataLocation) + "/" + name_;
  // Resolves a relative folder now, so a later change of the working folder does not move it.
  data_dir_ = QDir(data_dir_).absolutePath();
  if (!QFileInfo(data_dir_).isDir()) {
    if (!QDir().mkpath(data_dir_)) return "cannot create the data folder " + data_dir_;
    // Only a folder made here gets these permissions; an existing one keeps its own. The execute
    // right is what lets the owner enter it.
    QFile::setPermissions(data_dir_, kOwnerOnly | QFile::ExeOwner);
  }

  if (config_file_.isEmpty()) {
    config_file_ = (portable ? data_dir_ : UserFolder(QStandardPaths::GenericConfigLocation)) +
                   "/" + name_ + ".ini";
    // A template is written only at the default path. A file named with --config must exist, or
    // the reading below fails.
    if (!QFile::exists(config_file_)) WriteTemplate(config_file_);
  }
  if (auto error = ReadFile(config_file_)) return error;

  for (const auto& [key, value] : overrides) {
    if (auto error = Set(key, value)) return error;
  }
  return std::nullopt;
}

// Gives the exit code when the program should end, 0 after the help and 2 after an error, and
// nothing when it should go on. Help is looked for before Load, so asking for it creates no folder
// or file.
std::optional<int> Settings::LoadOrExplain(const QStringList& arguments) {
  if (arguments.contains("--help") || arguments.contains("-h")) {
    QTextStream(stdout) << Help();
    return 0;
  }
  const auto error = Load(arguments);
  if (!error) return std::nullopt;
  QTextStream(stderr) << usage_.section(' ', 0, 0) << ": " << *error << '\n';
  return kBadSettingExit;
}

QString Settings::Help() const {
  // The three texts are filled in by one `arg` call, so a %1 inside one of them is not replaced in
  // turn.
  QString help = QString(
                     "Usage: %1 [options]\n\n%2\n\n"
                     "  --data-dir DIR\n      Where the data and %3.ini are kept, in place of "
                     "the user's own folders.\n"
                     "  --config FILE\n      The settings file to read, in place of %3.ini.\n\n"
                     "Settings, each also a `key = value` line of that file:\n")
                     .arg(usage_, about_, name_);
  for (const Entry& entry : entries_) {
    help += "  --" + entry.key + (entry.is_switch ? "" : " VALUE");
    if (!entry.initial.isEmpty()) help += "  (default: " + entry.initial + ")";
    help += "\n      " + entry.help + "\n";
  }
  return help;
}

const Settings::Entry* Settings::Find(const QString& key) const {
  const auto found = std::ranges::find(entries_, key, &Entry::key);
  return found == entries_.end() ? nullptr : &*found;
}

std::optional<QString> Settings::Split(QStringList arguments, Values& values) {
  while (!arguments.isEmpty()) {
    const QString argument = arguments.takeFirst();
    if (!argument.startsWith("--")) {
      if (!accepts_words_) return "unexpected argument \"" + argument + "\" (see --help)";
      words_ << argument;
      continue;
    }
    // Only the first = separates: `--key=a=b` gives the key `key` and the value `a=b`.
    const QString key = argument.mid(2).section('=', 0, 0);
    const Entry* entry = Find(key);
    QString* location = key == "data-dir" ? &data_dir_ : key == "config" ? &config_file_ : nullptr;
    if (!entry && !location) return "unknown option --" + key + " (see --help)";

    // A bare switch means true and never takes the next argument, so turning one off needs
    // `--key=false`; in `--key false` the second word is treated as a separate argument.
    QString value = "true";
    if (argument.contains('=')) {
      value = argument.section('=', 1);
    } else if (location || !entry->is_switch) {
      if (arguments.isEmpty()) return "--" + key + " needs a value";
      // The next argument is taken as it stands, even when it begins with two dashes.
      value = arguments.takeFirst();
    }
    if (location) {
      *location = value;
    } else {
      values.emplace_back(key, value);
    }
  }
  return std::nullopt;
}

std::optional<QString> Settings::ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QFile::ReadOnly | QFile::Text)) return "cannot read the settings file " + path;
  for (int number = 1; !file.atEnd(); ++number) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    // Section headings are skipped like comments, so they do not qualify the keys below them.
    if (line.isEmpty() || QString("#;[").contains(line.front())) continue;
    // The text after the first = is kept whole apart from outer spaces, so a # later in the line
    // belongs to the value. When a key is repeated, the last line wins.
    const auto error = line.contains('=')
                           ? Set(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed())
                           : "expected `key = value`";
    if (error) return QString("%1:%2: %3").arg(path, QString::number(number), *error);
  }
  return std::nullopt;
}

void Settings::WriteTemplate(const QString& path) const {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  // Failure is silent here because Load reads the same path next and reports it. Giving the
  // permissions to open creates the file with them, instead of narrowing them afterwards.
  if (!file.open(QFile::WriteOnly | QFile::Text, kOwnerOnly)) return;
  QTextStream out(&file);
  out << "# Settings of " << usage_ << ". To change one, remove the # before it.\n";
  for (const Entry& entry : entries_) {
    // Each setting is written commented out, so an untouched template overrides nothing and the
    // program's own defaults still apply.
    out << "\n# " << entry.help << "\n#" << entry.key << " = " << entry.initial << '\n';
  }
}

// It can be const because the setter changes the caller's variable, not this object.
std::optional<QString> Settings::Set(const QString& key, const QString& value) const {
  const Entry* entry = Find(key);
  if (!entry) return "unknown setting \"" + key + "\" (see --help)";
  if (entry->set(value)) return std::nullopt;
  return key + " must be " + entry->expected + ", not \"" + value + "\"";
}

}  // namespace engine
