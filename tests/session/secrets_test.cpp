// What the programs and the phones write down, after a run with every kind of secret in it.

#include "services/store/secrets.h"

#include <gmock/gmock.h>

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>

#include "backend/backend_manager.h"
#include "backend/backend_scene.h"
#include "backend/gates/sign_in_gates.h"
#include "backend/player/current_player.h"
#include "foundation/constants/deployment.h"
#include "foundation/foundation.h"
#include "foundation/log/logger_utils.h"
#include "foundation/web/web_api_manager.h"
#include "session/programs.h"
#include "support/message_trap.h"

namespace rummy::test {
namespace {

// The values that the run hands to the programs and that the search later looks for letter by
// letter. The mobile number and the e-mail address serve to sign in, but are not among the secrets
// searched for.
constexpr char kMobile[] = "9876543210";
constexpr char kEmail[] = "asha.rao@example.com";
constexpr char kPassword[] = "Tamarind!Sky42";
constexpr char kPan[] = "ABCPR1234K";
constexpr char kAadhaar[] = "234567890123";

// A phone that has the backend's components, for signing in and sending identity cards.
struct SigningPhone {
  explicit SigningPhone(const QUrl& services) : device("signer"), scene(clock, random) {
    Deployment deployment;
    // The probe address below is made by appending to this one, so the slash has to be here
    // already.
    deployment.BASE_URL = services.toString() + '/';
    deployment.probe_url = deployment.BASE_URL + "generate_204";
    AddFoundation(scene, device, web, deployment);
    AddPhoneBackend(scene, {.address = services.toString()});
    scene.Start();
  }

  // Runs an operation to its one answer, and gives 0 for success or the error's code.
  int Run(const std::function<void(SuccessAction, FailureAction)>& operation) {
    // Stays empty until one of the two callbacks runs. If the patience runs out first, the result
    // is -1, so a missing answer differs from success, which is 0.
    std::optional<int> code;
    operation([&] { code = 0; },
              [&](const BackendControllerError& error) { code = error.errorCode; });
    Until([&] { return code.has_value(); });
    return code.value_or(-1);
  }
  BackendManager& backend() { return scene.Get<BackendManager>(); }
  const BackendPlayerData& record() { return scene.Get<CurrentPlayer>().CurrentPlayerData; }

  // Sends a photo of a card to the operator's web API, as the identity page does, and gives its
  // address there.
  QString UploadPhoto(const QString& type) {
    // A real PNG of 16 by 10 pixels, made in memory and sent as base64 text in a form field. The
    // upload address and the BackendID come from the player's record, so the phone must be signed
    // in before this is called.
    QImage image(16, 10, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    std::optional<QString> reply;
    scene.Get<WebApiManager>().PostPlayerForm(
        record().FileUploadUrl,
        {{"filename", png.data().toBase64()}, {"type", type}, {"BackendID", record().BackendID}},
        backend().PlayerTicket(), [&](bool, const QString&, const QString& body) { reply = body; },
        WebApiManager::kDefaultTimeout);
    Until([&] { return reply.has_value(); });
    // A reply that does not parse as JSON gives an empty string, which the test rejects before the
    // card is sent.
    const std::optional<json::Node> answer = json::Node::Parse(reply.value_or("").toUtf8());
    return answer ? (*answer)["success"].Text() : QString();
  }

  // Members are built in this order and destroyed in reverse. The web client and the scene take
  // the clock, so it comes first; the scene comes last, so it is gone before the device and the
  // web client that were handed to it.
  engine::RealScheduler clock;
  engine::SecureRandom random;
  http::SocketClient web{clock};
  device::FakeDevice device;
  engine::Scene scene;
};

class Secrets : public Programs, public testing::Test {
 protected:
  // The latest code that the services sent to the number.
  QString LatestCode() {
    // Later lines overwrite earlier ones, so the last message to the number wins. The search
    // starts after the first colon and space of the line, and the word boundaries accept four
    // digits standing alone, not four out of a longer number. With no message to the number the
    // result is empty.
    QString code;
    for (const QString& line : Operate({"outbox"}).split('\n')) {
      if (!line.contains(QString(" to ") + kMobile + ':')) continue;
      code = QRegularExpression("\\b[0-9]{4}\\b").match(line.section(": ", 1)).captured();
    }
    return code;
  }
  // Requests a code, reads it from the operator's view of the outbox and has it validated. Gives 0
  // or the first error's code, and leaves the code in `code` so that the test can search for it
  // afterwards.
  int ProveNumber(SigningPhone& phone, QString& code) {
    MobileCodes& codes = phone.backend().codes;
    // Read before the request, for two uses: whether it is empty decides the third argument of
    // GenerateOTPECS, and a change from it shows that the new message has come.
    const QString before = LatestCode();
    if (const int failed = phone.Run([&](auto ok, auto fail) {
          codes.GenerateOTPECS(kMobile, true, !before.isEmpty(), ok, fail);
        }))
      return failed;
    // On the second proof the outbox still holds the first code, which would be taken for the new
    // one without this wait.
    Until([&] { return LatestCode() != before; });
    code = LatestCode();
    return phone.Run(
        [&](auto ok, auto fail) { codes.ValidateOTPECS(kMobile, code, true, ok, fail); });
  }
};

TEST_F(Secrets, NoLogOrFileOfARunHoldsAPasswordCodeTokenOrIdentityNumberInTheClear) {
  // Set up before any program or phone starts, because what it kept is searched at the end as this
  // process's own output.
  const MessageTrap trap;
  ASSERT_TRUE(StartServices().isValid());
  ASSERT_TRUE(StartServer().isValid());

  SigningPhone signer(services_url);
  QString first_code;
  // The answer's bool is dropped: Run needs a callback without arguments, and the test only asks
  // that the call succeeds.
  ASSERT_EQ(signer.Run([&](auto ok, auto fail) {
    signer.backend().codes.ValidateMobileECS(
        kMobile, [ok](bool) { ok(); }, fail);
  }),
            0);
  ASSERT_EQ(ProveNumber(signer, first_code), 0);
  const RegisterDetailsRequest form{kEmail,  kPassword, kPassword, "AshaRao",
                                    kMobile, "",        true,      true};
  ASSERT_EQ(signer.Run([&](auto ok, auto fail) {
    signer.backend().sign_in.RegisterWithCredentails(form, ok, fail);
  }),
            0);
  SignInGates& gates = signer.scene.Get<SignInGates>();
  ASSERT_EQ(signer.Run([&](auto ok, auto fail) { gates.OnLoginSuccess(ok, fail, true); }), 0);
  // A copy of the cards in the player's record. The numbers and photo addresses filled in below
  // reach the services through UploadKYCDetails.
  KYCDetailsList cards = signer.scene.Get<CurrentPlayer>().CurrentPlayerData.KYCDetails;
  ASSERT_EQ(cards.size(), 2u);
  for (KYCDetailsModel& card : cards) {
    // The list has two cards, and the one that is not the PAN card is treated as the Aadhaar card.
    const bool pan = card.CardType == KYCProofType::PAN_CARD;
    card.CardNumber = pan ? kPan : kAadhaar;
    card.KYCImageModels = {{.PhotoPicUrl = signer.UploadPhoto(pan ? "PAN_CARD" : "AADHAAR_CARD")}};
    ASSERT_FALSE(card.KYCImageModels.front().PhotoPicUrl.isEmpty());
  }
  ASSERT_EQ(signer.Run([&](auto ok, auto fail) {
    signer.backend().uploads.UploadKYCDetails(
        cards, [ok](const KYCDetailsList&) { ok(); }, fail);
  }),
            0);
  // The ticket is copied after each of the three ways to sign in, so that the search covers all
  // three and not just the one held at the end.
  const QString registered_ticket = signer.backend().link.session().SessionTicket;
  ASSERT_EQ(signer.Run([&](auto ok, auto fail) {
    signer.backend().sign_in.LoginWithCredentails(kEmail, kPassword, ok, fail);
  }),
            0);
  const QString email_ticket = signer.backend().link.session().SessionTicket;
  QString second_code;
  ASSERT_EQ(ProveNumber(signer, second_code), 0);
  ASSERT_EQ(signer.Run([&](auto ok, auto fail) {
    signer.backend().sign_in.LoginWithMobileNo(kMobile, ok, fail);
  }),
            0);
  const QString mobile_ticket = signer.backend().link.session().SessionTicket;

  // Two guests play a round, so that the table server sees sessions and moves money.
  RemotePhone asha(services_url, server_url, "asha");
  RemotePhone bala(services_url, server_url, "bala");
  ASSERT_TRUE(SitDownForTurns({&asha, &bala}, TableOf(GameMode::POINTRUMMY, 2)));
  DropOnTurn(asha, bala);
  ASSERT_TRUE(RoundOver(asha));
  for (RemotePhone* phone : {&asha, &bala}) phone->scene.Get<TableSession>().Leave();
  // Both programs must have ended before their output and files are read, so that what they write
  // while stopping is searched too.
  ASSERT_TRUE(StopBoth());

  // The phones keep their logs in their data folders.
  std::vector<std::pair<QString, QByteArray>> written;
  for (engine::Scene* scene : {&signer.scene, &asha.scene, &bala.scene}) {
    const LoggerUtils& log = scene->Get<LoggerUtils>();
    written.emplace_back("a phone's log", log.Messages().join('\n').toUtf8());
  }
  written.emplace_back("this process's messages", MessageTrap::Kept());
  for (QProcess* program : {&services, &server}) {
    written.emplace_back(program->program() + " output",
                         program->readAllStandardOutput() + program->readAllStandardError());
  }
  // Hidden files are listed as well, and subfolders are entered, so a secret in a dot file or a
  // nested folder is found too.
  for (const QString& folder :
       {data.path(), signer.device.system.DataFolder(), asha.device.system.DataFolder()}) {
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();) {
      const QString path = file.next();
      // The path is kept relative to its folder, so a file of the services' data is named
      // "services/" and so on. The check on identity numbers at the end relies on that prefix.
      written.emplace_back(QDir(folder).relativeFilePath(path), services::ReadFile(path));
    }
  }

  // Trimmed, because a line break at the end would become part of the pattern and hide the same
  // credential written elsewhere without one.
  const QString credential =
      services::ReadFile(data.filePath("services/table-server.credential")).trimmed();
  ASSERT_FALSE(credential.isEmpty());
  const std::pair<QString, QString> secrets[] = {
      {"password", kPassword},    {"code", first_code},
      {"code", second_code},      {"session", registered_ticket},
      {"session", email_ticket},  {"session", mobile_ticket},
      {"session", asha.ticket},   {"session", bala.ticket},
      {"credential", credential}, {"PAN", kPan},
      {"Aadhaar", kAadhaar},
  };
  QStringList identity_holders;
  for (const auto& [name, bytes] : written) {
    // These two files exist to hold a secret, so each is excused for that one kind below. A
    // password or session ticket in either still fails the test.
    const bool outbox = name.endsWith("outbox.jsonl");
    const bool credential_file = name.endsWith("table-server.credential");
    for (const auto& [kind, secret] : secrets) {
      // An empty secret would leave only the two lookarounds in the pattern, which match between
      // any two spaces, and would mean that a step of the run gave nothing to look for.
      ASSERT_FALSE(secret.isEmpty()) << kind.toStdString();
      // A code is four digits, which other numbers may hold: only a number of its own counts.
      const QRegularExpression clear("(?<![0-9A-Za-z])" + QRegularExpression::escape(secret) +
                                     "(?![0-9A-Za-z])");
      // Latin-1 turns every byte into one character, so binary files can be searched like text. If
      // the code were 4821, "code: 4821," would match, but 14821 and a4821 would not.
      if (!clear.match(QString::fromLatin1(bytes)).hasMatch()) continue;
      if (kind == "code" && outbox) continue;  // The messages that carry the codes.
      if (kind == "credential" && credential_file) continue;
      // Not a failure yet: the holder's name is noted, and where it lies is judged after the loop.
      if (kind == "PAN" || kind == "Aadhaar") {
        identity_holders << name;
        continue;
      }
      ADD_FAILURE() << name.toStdString() << " holds a " << kind.toStdString() << " in the clear";
    }
  }
  // The operator must see the identity numbers to approve them: the database alone holds them.
  identity_holders.removeDuplicates();
  // An entry such as "a phone's log" lacks the prefix and fails here, as does a file in a phone's
  // data folder whose relative path starts differently.
  for (const QString& holder : identity_holders)
    EXPECT_THAT(holder.toStdString(), testing::StartsWith("services/")) << holder.toStdString();
  // Puts the names of the holders into the test's report, so that they can be read there even when
  // the test passes.
  RecordProperty("identity_numbers_in", identity_holders.join(' ').toStdString());
}

}  // namespace
}  // namespace rummy::test
