/*
 * Takes a player's identity cards and bank account through upload, format checks and the
 * operator's decision. The records live in the player's data as JSON text of the form {"Data":
 * [...]}, and each operation reads them, changes a copy and saves it whole. Bad input ends in a
 * thrown Refusal, which undoes the request's earlier writes. AddBlankRecords has to run first,
 * because the other methods expect records to read.
 */
#include "services/players/verification.h"

#include <QRegularExpression>

#include "services/refusal.h"
#include "services/store/secrets.h"

namespace rummy::services {
namespace {

constexpr char kCardsKey[] = "KYCDetails";
constexpr char kBankKey[] = "BankDetails";
constexpr int kPanCard = 0;
constexpr int kAadhaarCard = 1;
// 64 bits: no upload can be made to match a record that the operator saw.
constexpr int kFingerprintLength = 16;

// The anchored pattern must match the whole text: "ABCDE1234F" passes as a PAN, while the same
// text with one more letter in front does not.
void Require(const QString& text, const char* pattern, const char* what) {
  if (text.contains(QRegularExpression(QRegularExpression::anchoredPattern(pattern)))) return;
  throw Refusal{QString("The %1 is not valid").arg(what)};
}

template <class Record>
std::vector<Record> Unwrap(const json::Node& wrapper) {
  // An empty list is refused like an unreadable one, so callers may take front() of the result
  // without a check.
  const auto records = json::FromNode<std::vector<Record>>(wrapper["Data"]);
  if (!records || records->empty()) throw Refusal{"The records cannot be read"};
  return *records;
}

template <class Record>
std::vector<Record> UnwrapText(const QString& text) {
  // Text that does not parse becomes an empty node, which Unwrap then refuses.
  return Unwrap<Record>(json::Node::Parse(text).value_or(json::Node()));
}

template <class Record>
QString Wrap(const std::vector<Record>& records) {
  return json::Node::Object({{"Data", json::ToNode(records)}}).ToText();
}

}  // namespace

// Overwrites what is stored, approvals included, so it suits a new player and not one who has
// already uploaded something.
void Verification::AddBlankRecords(const QString& player) {
  Save(player, {Card{.CardType = kPanCard}, Card{.CardType = kAadhaarCard}});
  Save(player, Bank());
}

// Walks the stored cards, not the uploaded ones: a card type that has no record is ignored, and of
// two uploads of one type the first counts.
void Verification::SubmitIdentity(const QString& player, const json::Node& upload) {
  const std::vector<Card> uploaded = Unwrap<Card>(upload);
  std::vector<Card> cards = CardsOf(player);
  for (Card& card : cards) {
    const auto sent = std::ranges::find(uploaded, card.CardType, &Card::CardType);
    if (sent == uploaded.end()) continue;
    // An unchanged card keeps its status, so sending an approved card again does not reopen it. A
    // card that is still blank equals its blank record and skips the checks, which lets a player
    // send one card before the other.
    if (sent->CardNumber != card.CardNumber || sent->KYCImageModels != card.KYCImageModels) {
      card = Accepted(player, *sent);
    }
  }
  Save(player, cards);
}

Verification::Card Verification::Accepted(const QString& player, const Card& upload) {
  if (upload.CardType == kPanCard) {
    Require(upload.CardNumber, "[A-Z]{5}[0-9]{4}[A-Z]", "PAN number");
  } else {
    Require(upload.CardNumber, "[2-9][0-9]{11}", "Aadhaar number");
  }
  if (upload.KYCImageModels.size() != 1) throw Refusal{"A card needs one photo"};
  const QString& photo = upload.KYCImageModels.front().PhotoPicUrl;
  photos_.MarkSubmitted(player, photo);
  // Built afresh from the checked fields, so a status or remark in the upload is dropped and the
  // remark on an earlier rejection disappears.
  return {.CardNumber = upload.CardNumber,
          .CardType = upload.CardType,
          .KYCImageModels = {{.PhotoPicUrl = photo}},
          .CardStatus = Status::Pending};
}

void Verification::SubmitBank(const QString& player, const json::Node& upload) {
  const auto details = [](const Bank& bank) {
    return QStringList{bank.BankName, bank.AccName, bank.AccNumber, bank.IfscCode};
  };
  const Bank sent = Unwrap<Bank>(upload).front();
  // Resending the same four details leaves an approved account approved and its date as it was.
  if (details(sent) == details(BankOf(player))) return;
  Require(sent.BankName, R"(\P{Cc}{1,100})", "bank name");
  Require(sent.AccName, R"(\P{Cc}{3,100})", "account holder's name");
  Require(sent.AccNumber, R"(\P{Cc}{9,34})", "account number");
  // Eleven characters with a zero in the fifth place, such as "ABCD0123456".
  Require(sent.IfscCode, "[A-Z]{4}0[A-Z0-9]{6}", "IFSC code");
  // BankStatus is left at its default of false, which makes the new details pending.
  Save(player, Bank{.BankName = sent.BankName,
                    .AccName = sent.AccName,
                    .AccNumber = sent.AccNumber,
                    .IfscCode = sent.IfscCode,
                    .IsDefault = 1,
                    .AddedOn = static_cast<double>(context_.Now() / 1000)});
}

void Verification::ReviewIdentity(const QString& player, bool approve, const QString& remark) {
  std::vector<Card> cards = CardsOf(player);
  bool first = true;
  for (Card& card : cards) {
    if (card.CardStatus != Status::Pending) continue;
    card.CardStatus = approve ? Status::Approved : Status::Reupload;
    // The phone shows the remarks of all cards together.
    if (std::exchange(first, false)) card.CardMessage = remark;
  }
  // `first` is still true only if the loop met no pending card.
  if (first) throw Refusal{"No identity card awaits approval"};
  Save(player, cards);
}

// A rejection stores an empty account, so the summary then says "none" and not "rejected".
void Verification::ReviewBank(const QString& player, bool approve) {
  Bank bank = BankOf(player);
  if (bank.AccNumber.isEmpty()) throw Refusal{"No bank account awaits approval"};
  bank.BankStatus = true;
  Save(player, approve ? bank : Bank());
}

// Hashes the stored text as a whole, so a new status, remark or photo counts as a change just as a
// new number does.
QString Verification::Fingerprint(const QString& player, Record record) {
  return HashSecret(Stored(player, record)).left(kFingerprintLength);
}

QString Verification::Stored(const QString& player, Record record) {
  return data_.Get(player, Store::ReadOnly, record == Record::Identity ? kCardsKey : kBankKey);
}

bool Verification::IsFullyApproved(const QString& player) {
  return Overall(CardsOf(player)) == Status::Approved && BankOf(player).BankStatus;
}

QString Verification::Summary(const QString& player) {
  // Indexed by the numeric value of Status, so the two must keep the same order.
  static const QStringList words = {"none", "pending", "approved", "rejected"};
  const Bank bank = BankOf(player);
  const Status account = bank.BankStatus            ? Status::Approved
                         : bank.AccNumber.isEmpty() ? Status::NotUploaded
                                                    : Status::Pending;
  return QString("identity %1, bank %2")
      .arg(words[static_cast<int>(Overall(CardsOf(player)))], words[static_cast<int>(account)]);
}

std::vector<Verification::Card> Verification::CardsOf(const QString& player) {
  return UnwrapText<Card>(data_.Get(player, Store::ReadOnly, kCardsKey));
}

Verification::Bank Verification::BankOf(const QString& player) {
  return UnwrapText<Bank>(data_.Get(player, Store::ReadOnly, kBankKey)).front();
}

void Verification::Save(const QString& player, const std::vector<Card>& cards) {
  QStringList shown;
  for (const Card& card : cards) {
    for (const Image& image : card.KYCImageModels) shown << image.PhotoPicUrl;
  }
  // Gets the photos of all the cards at once; a list from one card would leave out the other's.
  photos_.KeepSubmittedOnly(player, shown);
  data_.Set(player, Store::ReadOnly, kCardsKey, Wrap(cards));
  // A copy derived from the cards, written at each save so that it cannot drift from them.
  data_.Set(player, Store::User, "KYCStatus", QString::number(static_cast<int>(Overall(cards))));
}

void Verification::Save(const QString& player, const Bank& bank) {
  data_.Set(player, Store::ReadOnly, kBankKey, Wrap(std::vector{bank}));
}

// The player's status is that of the card which is furthest from approval.
Verification::Status Verification::Overall(const std::vector<Card>& cards) {
  // The order matters and is not that of the enum's numbers: an approved and a pending card give
  // Pending, a rejected and a missing one give Reupload.
  for (const Status status : {Status::Reupload, Status::NotUploaded, Status::Pending}) {
    if (std::ranges::count(cards, status, &Card::CardStatus) > 0) return status;
  }
  return Status::Approved;
}

}  // namespace rummy::services
