// A player's identity cards and bank accounts, as the backend keeps them.
#pragma once

#include <QString>
#include <vector>

#include "platform/json/record.h"

namespace rummy {

enum class KYCStatusState {
  NOT_UPLOADED = 0,
  PENDING_FOR_APPROVAL = 1,
  APPROVED = 2,
  REUPLOAD = 3
};
enum class KYCProofType { PAN_CARD = 0, AADHAAR_CARD = 1, DRIVING_LICENSE = 2 };

struct BankDetailsModel {
  QString BankName;
  QString AccName;
  QString AccNumber;
  QString IfscCode;
  int IsDefault = 0;
  QString PassbookUrl;
  double AddedOn = 0;       // Whole seconds since 1970.
  bool BankStatus = false;  // Approved by the operator.

  JSON_FIELDS(BankName, AccName, AccNumber, IfscCode, IsDefault, PassbookUrl, AddedOn, BankStatus)
  bool operator==(const BankDetailsModel&) const = default;
};

struct KYCImageModel {
  QString CardDisplayText;
  QString PhotoPicUrl;

  JSON_FIELDS(CardDisplayText, PhotoPicUrl)
  bool operator==(const KYCImageModel&) const = default;
};

struct KYCDetailsModel {
  QString CardNumber;
  KYCProofType CardType = KYCProofType::PAN_CARD;
  std::vector<KYCImageModel> KYCImageModels;
  QString CardMessage;  // The operator's remark.
  KYCStatusState CardStatus = KYCStatusState::NOT_UPLOADED;

  JSON_FIELDS(CardNumber, CardType, KYCImageModels, CardMessage, CardStatus)
  bool operator==(const KYCDetailsModel&) const = default;
};

using BankDetailsList = std::vector<BankDetailsModel>;
using KYCDetailsList = std::vector<KYCDetailsModel>;

// The backend keeps a list as the JSON text of this wrapper.
template <class Model>
struct ModelCollection {
  std::vector<Model> Data;

  JSON_FIELDS(Data)
};

using BankDetailsModelCollection = ModelCollection<BankDetailsModel>;
using KYCDetailsModelCollection = ModelCollection<KYCDetailsModel>;

}  // namespace rummy
