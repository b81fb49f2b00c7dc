/*
 * Runs one operator command against the domain and gives back the lines to print. The first word
 * picks a row of a table, whose function gets the remaining words; bad input is thrown as a
 * Refusal, which RunOperatorCommand turns into a failed result. Commands on one player resolve it
 * through FindPlayer and answer with the line that Describe makes. An approval needs an earlier
 * run of details, whose fingerprint it must repeat.
 */
#include "services/operator_commands.h"

#include <QSaveFile>
#include <QVersionNumber>

#include "services/refusal.h"

namespace rummy::services {
namespace {

// Tries the word as an id, then as a mobile number, an e-mail address and a display name, and the
// first hit wins: if one player is named "9876543210" and another has that number, the number's
// owner is found. A missing word reads as an empty one.
QString FindPlayer(Domain& domain, const QStringList& words) {
  Accounts& accounts = domain.accounts;
  const QString name = words.value(0);
  if (accounts.IsPlayer(name)) return name;
  for (const auto& id :
       {accounts.WithMobile(name), accounts.WithEmail(name), accounts.WithDisplayName(name)}) {
    if (id) return *id;
  }
  throw Refusal{QString("there is no player \"%1\"; the command \"players\" lists them").arg(name)};
}

QString Describe(Domain& domain, const QString& player) {
  const Texts wallet = domain.data.Balances(player);
  // One arg call fills all seven places in a single pass, so a display name that holds "%3" is
  // printed as it stands.
  return QString("%1  %2: chips %3, deposits %4, winnings %5, %6%7")
      .arg(player, domain.accounts.Get(player).display_name, wallet.at("SilverVal"),
           wallet.at("GoldDepositVal"), wallet.at("GoldWinningVal"),
           domain.verification.Summary(player), domain.data.IsBanned(player) ? ", banned" : "");
}

CommandResult ListPlayers(Domain& domain, const QStringList&) {
  CommandResult result;
  for (const QString& player : domain.accounts.PlayerIds())
    result.lines << Describe(domain, player);
  return result;
}

using Record = Verification::Record;

// Each record after its name and fingerprint, which an approval must give back.
CommandResult ShowDetails(Domain& domain, const QStringList& words) {
  const QString player = FindPlayer(domain, words);
  Verification& verification = domain.verification;
  CommandResult result{.lines = {Describe(domain, player)}};
  for (const auto& [name, record] :
       {std::pair{"identity", Record::Identity}, {"bank", Record::Bank}}) {
    result.lines << QString("%1 %2 %3")
                        .arg(name, verification.Fingerprint(player, record),
                             verification.Stored(player, record));
  }
  return result;
}

// An approval holds only for the record that the operator was shown, not one sent since.
void RequireSeen(Domain& domain, const QString& player, Record record, const QString& fingerprint) {
  const char* name = record == Record::Identity ? "identity" : "bank";
  // A word left out arrives here empty, through words.value(1), and gets a hint of its own.
  if (fingerprint.isEmpty()) {
    throw Refusal{QString("approve-%1 wants the fingerprint that details prints").arg(name)};
  }
  if (fingerprint != domain.verification.Fingerprint(player, record)) {
    throw Refusal{
        QString("the %1 records changed since that fingerprint; run details again").arg(name)};
  }
}

// The operator alone sees anyone's identity photos, saved where the command says.
CommandResult SavePhoto(Domain& domain, const QStringList& words) {
  if (words.size() != 2) throw Refusal{"photo wants the address of a photo and a file to write"};
  // Just the last part of the address counts, so one that ends in /abc and a bare abc look up the
  // same photo.
  const std::optional<Photos::Photo> photo = domain.photos.Find(QUrl(words[0]).fileName());
  if (!photo) throw Refusal{"there is no such photo"};
  QSaveFile file(words[1]);
  // QSaveFile writes to a temporary file and renames it on commit, so a failed or short write
  // leaves an existing file as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(photo->bytes) != photo->bytes.size() ||
      !file.commit()) {
    throw Refusal{"cannot write " + words[1]};
  }
  return {.lines = {QString("the %1 of %2 is in %3")
                        .arg(QString::fromLatin1(photo->content_type),
                             domain.accounts.Get(photo->player).display_name, words[1])}};
}

template <bool kApprove>
CommandResult ReviewIdentity(Domain& domain, const QStringList& words) {
  const QString player = FindPlayer(domain, words);
  if (kApprove) RequireSeen(domain, player, Record::Identity, words.value(1));
  // A remark may have several words: "reject-identity ID too dark" arrives as ID, too, dark, and
  // mid(1) joins "too dark". On approval the fingerprint stands at 1, so the remark starts at 2.
  domain.verification.ReviewIdentity(player, kApprove, words.mid(kApprove ? 2 : 1).join(' '));
  return {.lines = {Describe(domain, player)}};
}

template <bool kApprove>
CommandResult ReviewBank(Domain& domain, const QStringList& words) {
  const QString player = FindPlayer(domain, words);
  if (kApprove) RequireSeen(domain, player, Record::Bank, words.value(1));
  domain.verification.ReviewBank(player, kApprove);
  return {.lines = {Describe(domain, player)}};
}

// Lifting a ban touches no tokens here, so it does not bring back those that the ban revoked.
template <bool kBanned>
CommandResult SetBanned(Domain& domain, const QStringList& words) {
  const QString player = FindPlayer(domain, words);
  domain.data.SetBanned(player, kBanned);
  // The remembered sign-ins and room tokens end with the ban. Sessions stay only to let the
  // phone read of the ban; the services refuse them everything else.
  if (kBanned) domain.tokens.RevokeAllBut(player, TokenPurpose::Session);
  return {.lines = {Describe(domain, player)}};
}

CommandResult SetMaintenance(Domain& domain, const QStringList& words) {
  const QString state = words.value(0);
  // The match is exact: "ON" is refused, and so is a missing word, which reads as empty.
  if (state != "on" && state != "off") throw Refusal{"maintenance is either on or off"};
  domain.title.Set(TitleData::kMaintenance, state == "on" ? "True" : "False");
  return {.lines = {"maintenance is " + state}};
}

CommandResult SetMinimumVersion(Domain& domain, const QStringList& words) {
  // Parsing stops at the first part that is not a number: "1.2.0-beta" becomes 1.2.0, while "beta"
  // gives a null version. The reply prints the parsed form, so the operator sees what was stored.
  const QVersionNumber version = QVersionNumber::fromString(words.value(0));
  if (version.isNull()) throw Refusal{"a version looks like 1.2.0"};
  domain.title.Set(TitleData::kMinimumVersion, version.toString());
  return {.lines = {"apps older than " + version.toString() + " must update"}};
}

CommandResult ShowOutbox(Domain& domain, const QStringList&) {
  CommandResult result;
  for (const Message& message : domain.context.outbox.Messages()) {
    result.lines << QString("%1  %2 to %3: %4")
                        .arg(IsoTime(static_cast<qint64>(message.time)), message.channel,
                             message.to, message.text);
  }
  return result;
}

CommandResult Audit(Domain& domain, const QStringList&) {
  const QStringList faults = domain.ledger.Audit();
  // Faults come back as a failed result, not as a Refusal, so the transaction around the command
  // still commits.
  if (!faults.isEmpty()) return {false, faults};
  const auto pots =
      domain.ledger.Pots(Currency::Cash).size() + domain.ledger.Pots(Currency::Chips).size();
  return {
      .lines = {QString("clean: every balance matches the ledger; %1 pots hold money").arg(pots)}};
}

// The arguments text feeds the help alone; checking the words is left to the function in run.
struct Command {
  const char* name;
  const char* arguments;
  const char* help;
  CommandResult (*run)(Domain&, const QStringList&);
};

// Both the dispatch and the help read this table, in this order, so a new command needs its
// function and one row here.
constexpr Command kCommands[] = {
    {"players", "", "List the players.", ListPlayers},
    {"details", "PLAYER", "Show the identity and bank records, each with its fingerprint.",
     ShowDetails},
    {"photo", "ADDRESS FILE", "Save the identity photo at ADDRESS to FILE.", SavePhoto},
    {"approve-identity", "PLAYER FINGERPRINT", "Approve the pending identity cards, as shown.",
     ReviewIdentity<true>},
    {"reject-identity", "PLAYER [REMARK]", "Ask for the cards again.", ReviewIdentity<false>},
    {"approve-bank", "PLAYER FINGERPRINT", "Approve the bank account, as shown.", ReviewBank<true>},
    {"reject-bank", "PLAYER", "Clear the bank account.", ReviewBank<false>},
    {"ban", "PLAYER", "Ban the player.", SetBanned<true>},
    {"unban", "PLAYER", "Lift the ban.", SetBanned<false>},
    {"maintenance", "on|off", "Show the maintenance page after sign-in.", SetMaintenance},
    {"minimum-version", "VERSION", "Make older apps ask for an update.", SetMinimumVersion},
    {"outbox", "", "Show the codes and mails that were sent.", ShowOutbox},
    {"audit", "", "Check every wallet against the ledger.", Audit},
};

}  // namespace

// `words` is a copy, so takeFirst can strip the name and leave just the arguments. With no words
// the empty name matches no row, and the help comes back as a failure. Exceptions other than
// Refusal pass on to the caller.
CommandResult RunOperatorCommand(Domain& domain, QStringList words) try {
  const QString name = words.isEmpty() ? QString() : words.takeFirst();
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) return {false, {OperatorHelp()}};
  // Opened before the command and committed after it returns, so that a Refusal thrown halfway
  // leaves none of its earlier writes behind.
  Transaction transaction(domain.context.db);
  const CommandResult result = command->run(domain, words);
  transaction.Commit();
  return result;
} catch (const Refusal& refusal) {
  // The locals of a function's try block are destroyed before its handler runs, so the transaction
  // has already ended here.
  return {false, {refusal.message}};
}

QString OperatorHelp() {
  // The longest usage, "approve-identity PLAYER FINGERPRINT", has 35 characters, so one space is
  // left before its help. leftJustified does not cut a longer one; it would push its help out of
  // the column.
  constexpr int kUsageWidth = 36;
  QString help =
      "Operator commands (PLAYER is an id, a mobile number, an e-mail address or a name):";
  for (const Command& command : kCommands) {
    help += "\n  " + (QString(command.name) + ' ' + command.arguments).leftJustified(kUsageWidth) +
            command.help;
  }
  return help;
}

}  // namespace rummy::services
