// A player's identity cards and bank account, from their upload to the operator's decision.
#pragma once

#include "services/players/photos.h"
#include "services/players/player_data.h"

namespace rummy::services {

class Verification {
 public:
  Verification(Context& context, PlayerData& data, Photos& photos)
      : context_(context), data_(data), photos_(photos) {}

  // A PAN and an Aadhaar card that are not uploaded yet, and an empty bank account.
  void AddBlankRecords(const QString& player);

  // Both take {"Data": [record, ...]}. The statuses in it are ignored: what has changed becomes
  // pending, and the rest stays as it is stored.
  void SubmitIdentity(const QString& player, const json::Node& upload);
  void SubmitBank(const QString& player, const json::Node& upload);

  // Both refuse when nothing awaits a decision. What is rejected can be entered again.
  void ReviewIdentity(const QString& player, bool approve, const QString& remark = {});
  void ReviewBank(const QString& player, bool approve);

  enum class Record { Identity, Bank };
  // Changes whenever the record does, so that a decision names the record it was made on.
  QString Fingerprint(const QString& player, Record record);
  // The record as it is stored.
  QString Stored(const QString& player, Record record);

  bool IsFullyApproved(const QString& player);
  // For the operator: the state of the cards and of the account, in words.
  QString Summary(const QString& player);

 private:
  enum class Status { NotUploaded = 0, Pending = 1, Approved = 2, Reupload = 3 };

  struct Image {
    QString CardDisplayText;
    QString PhotoPicUrl;

    JSON_FIELDS(CardDisplayText, PhotoPicUrl)
    bool operator==(const Image&) const = default;
  };

  struct Card {
    QString CardNumber;
    int CardType = 0;
    std::vector<Image> KYCImageModels;
    QString CardMessage;
    Status CardStatus = Status::NotUploaded;

    JSON_FIELDS(CardNumber, CardType, KYCImageModels, CardMessage, CardStatus)
  };

  struct Bank {
    QString BankName;
    QString AccName;
    QString AccNumber;
    QString IfscCode;
    int IsDefault = 0;
    QString PassbookUrl;
    double AddedOn = 0;
    bool BankStatus = false;

    JSON_FIELDS(BankName, AccName, AccNumber, IfscCode, IsDefault, PassbookUrl, AddedOn, BankStatus)
  };

  Card Accepted(const QString& player, const Card& upload);
  std::vector<Card> CardsOf(const QString& player);
  Bank BankOf(const QString& player);
  void Save(const QString& player, const std::vector<Card>& cards);
  void Save(const QString& player, const Bank& bank);
  static Status Overall(const std::vector<Card>& cards);

  Context& context_;
  PlayerData& data_;
  Photos& photos_;
};

}  // namespace rummy::services
