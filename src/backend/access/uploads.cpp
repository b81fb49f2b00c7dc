#include "backend/access/uploads.h"

#include "backend/access/input_checks.h"
#include "foundation/constants/static_strings.h"

namespace rummy {

using json::Node;

void Uploads::UploadKYCDetails(KYCDetailsList kycDetails,
                               ResultAction<const KYCDetailsList&> successAction,
                               FailureAction failureAction) {
  const auto aadhaar =
      std::ranges::find(kycDetails, KYCProofType::AADHAAR_CARD, &KYCDetailsModel::CardType);
  const QString number = aadhaar == kycDetails.end() ? QString() : aadhaar->CardNumber;
  if (Refuses({CheckGiven(number, BackendErrorCode::EmailId_Empty, "ID card No")}, failureAction))
    return;
  for (KYCDetailsModel& card : kycDetails) {
    if (card.CardStatus != KYCStatusState::APPROVED)
      card.CardStatus = KYCStatusState::PENDING_FOR_APPROVAL;
  }
  link_.RunFunction(
      StaticStrings::UploadKYCDetailsECS,
      Node::Object({{"KYCDetails", json::ToJsonText(KYCDetailsModelCollection{kycDetails})}}),
      [=](const Node&) { Notify(successAction, kycDetails); }, failureAction);
}

void Uploads::UploadAccountDetails(const BankDetailsList& accountDetails,
                                   const std::optional<BankDetailsModel>& newBankData,
                                   ResultAction<const BankDetailsList&> successAction,
                                   FailureAction failureAction) {
  const auto wrapped = [](const BankDetailsList& accounts) {
    return Node(json::ToJsonText(BankDetailsModelCollection{accounts}));
  };
  const Node argument =
      Node::Object({{"BankDetails", wrapped(accountDetails)},
                    {"NewBankData", newBankData ? wrapped({*newBankData}) : Node()}});
  link_.RunFunction(
      StaticStrings::UploadBankDetailsECS, argument,
      [=](const Node&) { Notify(successAction, accountDetails); }, failureAction);
}

}  // namespace rummy
