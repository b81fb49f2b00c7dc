#include <QRegularExpression>

#include "services/api/call.h"
#include "services/web/html.h"
#include "services/web/routes.h"

namespace rummy::services {
namespace {

using http::Request;
using http::Response;

// Base64 adds a third, and the form encoding of its "+" and "/" a sixteenth more.
constexpr qsizetype kLargestUpload = Photos::kLargestBytes * 3 / 2;
constexpr int kBankCodeLength = 4;

// Only a signed-in player sends a photo, and only for themselves: a stranger's is refused by its
// head, before its body is read. Only its owner's session sees it again.
QString PlayerOfSession(Domain& domain, const Request& request) {
  const QString ticket = QString::fromUtf8(request.Header("authorization")).section(' ', 1);
  const std::optional<QString> player = domain.tokens.Subject(TokenPurpose::Session, ticket);
  if (!player || !domain.accounts.IsPlayer(*player)) {
    throw Refusal{"You are not signed in", ErrorCode::NotSignedIn};
  }
  return domain.sign_in.Admit(*player);
}

Response UploadPhoto(Domain& domain, const Request& request) {
  const http::Form fields = FieldsOf(request);
  const Account player = domain.accounts.GetPlayer(PlayerOfSession(domain, request));
  if (http::FormValue(fields, "BackendID") != player.id) {
    throw Refusal{"A photo can only be sent for oneself", ErrorCode::Forbidden};
  }
  if (!QStringList{"PAN_CARD", "AADHAAR_CARD"}.contains(http::FormValue(fields, "type"))) {
    throw Refusal{"The kind of card is not known"};
  }
  const QByteArray photo = QByteArray::fromBase64(http::FormValue(fields, "filename").toLatin1());
  return JsonResponse(Succeeded(domain.photos.Add(player.id, photo, request.peer_address)));
}

// Another player's photo is answered as one that does not exist, whoever knows its address.
Response ShowPhoto(Domain& domain, const Request& request) {
  const QString viewer = PlayerOfSession(domain, request);
  const std::optional<Photos::Photo> photo = domain.photos.Find(request.url.fileName());
  if (!photo || photo->player != viewer) {
    throw Refusal{"There is no such photo.", ErrorCode::UnknownFunction};
  }
  return {http::kOk, {{"content-type", photo->content_type}}, photo->bytes};
}

// Every well-formed branch code of these banks exists: the prefixes of the banks that players
// name most, so that the code of a player's own branch fills in its bank, and a few made up for
// tests.
Response LookUpIfsc(const Request& request) {
  static const std::map<QString, QString> banks = {
      {"BARB", "Bank of Baroda"},
      {"BKID", "Bank of India"},
      {"CNRB", "Canara Bank"},
      {"HDFC", "HDFC Bank"},
      {"ICIC", "ICICI Bank"},
      {"IDIB", "Indian Bank"},
      {"IOBA", "Indian Overseas Bank"},
      {"KKBK", "Kotak Mahindra Bank"},
      {"PUNB", "Punjab National Bank"},
      {"SBIN", "State Bank of India"},
      {"UBIN", "Union Bank of India"},
      {"UTIB", "Axis Bank"},
      {"YESB", "Yes Bank"},
      {"BREN", "Brenvale Test Bank"},
      {"MARI", "Marigold Test Bank"},
      {"PEAC", "Peacock Test Bank"},
      {"MONS", "Monsoon Test Co-operative"},
      {"TEST", "Test Bank of Card Players"},
  };
  static const QRegularExpression well_formed(R"(\A[A-Z]{4}0[A-Z0-9]{6}\z)");
  const QString code = request.url.fileName();
  const auto bank = banks.find(code.left(kBankCodeLength));
  if (bank == banks.end() || !code.contains(well_formed)) {
    return {http::kOk, {{"content-type", "text/plain"}}, "Not Found"};
  }
  return JsonResponse(json::Node::Object({{"BANK", bank->second}, {"IFSC", code}}));
}

}  // namespace

void AddVerificationRoutes(Router& router, Domain& domain) {
  router.Add({"POST", paths::kFileUpload, std::bind_front(UploadPhoto, std::ref(domain)),
              RefuseInBody, kLargestUpload,
              [&domain](const Request& head) { PlayerOfSession(domain, head); }});
  router.Add({"GET", Photos::kPath + QString('*'), std::bind_front(ShowPhoto, std::ref(domain)),
              RefuseWithPage});
  router.Add({"GET", "/ifsc/*", LookUpIfsc, RefuseInBody});
}

}  // namespace rummy::services
