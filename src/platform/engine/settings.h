// A program's settings: one commented INI file, overridden by the command line.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

// Each setting is bound to a variable whose present value is its default. `--data-dir DIR`,
// `--config FILE` and `--help` are always understood.
//
//   Settings settings("rummy-services", "services", "Serves the game's backend.");
//   settings.Add("port", options.port, "The port to listen on.", 0, 65535);
//   if (const auto exit_code = settings.LoadOrExplain(arguments)) return *exit_code;
class Settings {
 public:
  // The file is `<name>.ini`: in the data folder when `--data-dir` is given, otherwise in the
  // user's configuration folder. It is written, with every default commented out, when missing.
  Settings(QString usage, QString name, QString about);

  void Add(const QString& key, QString& value, const QString& help);
  void Add(const QString& key, QString& value, const QString& help, const QStringList& choices);
  void Add(const QString& key, int& value, const QString& help, int lowest, int highest);
  void Add(const QString& key, double& value, const QString& help, double lowest, double highest);
  // `--key` alone means true; `--key=false` turns it off.
  void Add(const QString& key, bool& value, const QString& help);
  // Without this, a word that is no option is an error.
  void AcceptWords() { accepts_words_ = true; }

  // Gives one line that says what is wrong, or nothing. `arguments` excludes the program's name.
  std::optional<QString> Load(const QStringList& arguments);
  // Loads; prints the help or the error, and then gives the code with which to exit.
  std::optional<int> LoadOrExplain(const QStringList& arguments);

  // Exists, open to its owner only, once the settings are loaded.
  const QString& data_dir() const { return data_dir_; }
  const QStringList& words() const { return words_; }
  QString Help() const;

 private:
  struct Entry {
    QString key;
    QString initial;
    QString help;
    QString expected;
    std::function<bool(const QString&)> set;
    bool is_switch = false;
  };
  using Values = std::vector<std::pair<QString, QString>>;

  const Entry* Find(const QString& key) const;
  std::optional<QString> Split(QStringList arguments, Values& values);
  std::optional<QString> ReadFile(const QString& path);
  void WriteTemplate(const QString& path) const;
  std::optional<QString> Set(const QString& key, const QString& value) const;

  QString usage_;
  QString name_;
  QString about_;
  std::vector<Entry> entries_;
  bool accepts_words_ = false;
  QStringList words_;
  QString data_dir_;
  QString config_file_;
};

}  // namespace engine
