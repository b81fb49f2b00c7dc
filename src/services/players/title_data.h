// Texts that hold for the whole game: limits, addresses, the oldest version allowed.
#pragma once

#include <map>

#include "services/context.h"

namespace rummy::services {

// The paths that the title data announce to the phones.
namespace paths {
inline constexpr char kPaymentPage[] = "/pay";
inline constexpr char kPaymentStatus[] = "/api/paymentStatus/";
inline constexpr char kTransactions[] = "/api/transactions";
inline constexpr char kWithdraw[] = "/api/withdraw";
// Not announced: the phone finds it beside the other addresses of the web API.
inline constexpr char kCancelDeposit[] = "/api/cancelDeposit";
inline constexpr char kFileUpload[] = "/api/fileUpload";
inline constexpr char kGenerateOtp[] = "/api/generateOtp";
inline constexpr char kValidateOtp[] = "/api/validateOtp";
inline constexpr char kContact[] = "/contact-us";
inline constexpr char kRefunds[] = "/refund";
inline constexpr char kTerms[] = "/Terms-Conditions";
inline constexpr char kPrivacy[] = "/Privacy-Policy";
inline constexpr char kHowToPlay[] = "/how-to-play";
inline constexpr char kDownload[] = "/download";
}  // namespace paths

inline constexpr char kSupportEmail[] = "support@brenvale.example";

class TitleData {
 public:
  static constexpr char kMaintenance[] = "IsServerUnderMaintenance";
  static constexpr char kMinimumVersion[] = "MinimumVersion";
  static constexpr char kFirstDepositBonus[] = "FirstGoldDepositBonusPercentage";

  explicit TitleData(Context& context) : context_(context) {}

  // Stores the default of every key that has no value yet.
  void AddDefaults();
  void Set(const QString& key, const QString& value);
  QString Get(const QString& key);
  // The stored keys, with "AppVersion" and "PaymentUrls" built from the services' own address.
  std::map<QString, QString> All();

 private:
  Context& context_;
};

}  // namespace rummy::services
