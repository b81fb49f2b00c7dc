/*
 * Keeps the game's settings as text in the title_data table and assembles the full set that the
 * phones are given. AddDefaults fills in missing keys, Set replaces a value, and All adds two
 * entries that are computed on the spot and not stored.
 */
#include "services/players/title_data.h"

#include "services/money/table_money.h"

namespace rummy::services {
namespace {

using json::Node;

// The object is turned into text because the values of the title data map are strings, even when
// they hold JSON.
QString Wrapped(Node::Members data) {
  return Node::Object({{"Data", Node::Object(std::move(data))}}).ToText();
}

}  // namespace

void TitleData::AddDefaults() {
  const std::pair<const char*, QString> defaults[] = {
      {"MaxPing", "2000"},
      {"WelcomeText", "Welcome to Brenvale Rummy! Your practice chips are ready."},
      {"WinCommissionPercentage", QString::number(TableMoney::kCommissionPercentage)},
      {"SignUpBonusGoldDeposit", "0"},
      {"CopyRights", "Brenvale Rummy. For players of 18 and over."},
      {kFirstDepositBonus, "10"},
      {kMaintenance, "False"},
      {kMinimumVersion, "1.0.0"},
  };
  // IGNORE leaves a value that Set has stored, so this can run again without undoing it. Both
  // statements rely on the key being unique in the table.
  for (const auto& [key, value] : defaults) {
    context_.db.Run("INSERT OR IGNORE INTO title_data VALUES (?, ?)", {key, value});
  }
}

void TitleData::Set(const QString& key, const QString& value) {
  context_.db.Run("REPLACE INTO title_data VALUES (?, ?)", {key, value});
}

QString TitleData::Get(const QString& key) {
  return context_.db.Value("SELECT value FROM title_data WHERE key = ?", {key}).toString();
}

std::map<QString, QString> TitleData::All() {
  std::map<QString, QString> data;
  for (const Database::Row& row : context_.db.Rows("SELECT key, value FROM title_data")) {
    data[row[0].toString()] = row[1].toString();
  }
  // The paths begin with a slash, so public_url has to come without one at its end: "/pay" is
  // simply appended.
  const auto url = [this](const char* path) { return Node(context_.options.public_url + path); };
  // Built after the rows are read, since it takes the stored minimum version. A stored row named
  // "AppVersion" or "PaymentUrls" is overwritten here.
  data["AppVersion"] = Wrapped({{"AndroidVersion", data[kMinimumVersion]},
                                {"AndroidAppUrl", url(paths::kDownload)},
                                {"SupportEmail", kSupportEmail},
                                {"WebsiteUrl", url("/")}});
  data["PaymentUrls"] = Wrapped({{"PaymentCollectUrl", url(paths::kPaymentPage)},
                                 {"PaymentTransactionUrl", url(paths::kTransactions)},
                                 {"PaymentValidateUrl", url(paths::kPaymentStatus)},
                                 {"PaymentWithdrawUrl", url(paths::kWithdraw)},
                                 {"ContactUs", url(paths::kContact)},
                                 {"RefundPolicy", url(paths::kRefunds)},
                                 {"TermsUrl", url(paths::kTerms)},
                                 {"PrivacyPolicyUrl", url(paths::kPrivacy)},
                                 {"FileUploadUrl", url(paths::kFileUpload)},
                                 {"GetOtpUrl", url(paths::kGenerateOtp)},
                                 {"ValidateOtpUrl", url(paths::kValidateOtp)}});
  return data;
}

}  // namespace rummy::services
