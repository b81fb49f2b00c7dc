// Sends identity and bank records to the backend for the operator's approval.
#pragma once

#include "backend/access/backend_link.h"
#include "backend/player/verification_records.h"

namespace rummy {

class Uploads {
 public:
  explicit Uploads(BackendLink& link) : link_(link) {}

  // Gives the cards as they were sent: pending, unless already approved.
  void UploadKYCDetails(KYCDetailsList kycDetails,
                        ResultAction<const KYCDetailsList&> successAction,
                        FailureAction failureAction);
  void UploadAccountDetails(const BankDetailsList& accountDetails,
                            const std::optional<BankDetailsModel>& newBankData,
                            ResultAction<const BankDetailsList&> successAction,
                            FailureAction failureAction);

 private:
  BackendLink& link_;
};

}  // namespace rummy
