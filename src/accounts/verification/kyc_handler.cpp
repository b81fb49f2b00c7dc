/*
 * Collects the numbers and photos of the PAN and Aadhaar cards and sends those that may still be
 * changed. ShowMe takes the numbers, locks and messages from the player's record, and TakePhoto
 * keeps each picture as base64 text. A submission is validated, copies the record's cards into
 * submitting_, then alternates between SubmittingDeatils and UploadImageAndPushData, one photo at
 * a time, with uploading_ marking the place. Once no photo is left the cards themselves are
 * uploaded, and on success the record takes them and the page closes. can_submit_ is off
 * meanwhile, and a failure turns it on again.
 */
#include "accounts/verification/kyc_handler.h"

#include <QFile>
#include <QImage>

#include "accounts/verification/field_filters.h"
#include "accounts/wallet/money_request.h"
#include "backend/backend_manager.h"
#include "backend/gates/sign_in_gates.h"
#include "foundation/constants/backend_names.h"
#include "foundation/device_services/mobile_native_manager.h"
#include "foundation/log/logger_utils.h"
#include "foundation/pages/ui_controller.h"
#include "platform/device/device.h"
#include "platform/json/node.h"

namespace rummy {
namespace {

constexpr double kNoticeSeconds = 2;
constexpr double kCloseSeconds = 1;
constexpr int kUploadTimeout = 90;
// Twelve digits, 1 + 3 + 4 + 4, of which the first is 2 to 9: 234567890123 matches, 123456789012
// does not.
constexpr auto kAadhaarPattern = "^[2-9]{1}[0-9]{3}[0-9]{4}[0-9]{4}$";
// Five capitals, four digits and a capital, as in ABCDE1234F.
constexpr auto kPanPattern = "^([A-Z]){5}([0-9]){4}([A-Z]){1}$";

// The one rule for whether a card is open: ShowMe derives the locks from it and SubmittingDeatils
// picks the cards to upload by it, so both must keep using it.
bool IsEditable(const KYCDetailsModel& card) {
  return card.CardStatus == KYCStatusState::NOT_UPLOADED ||
         card.CardStatus == KYCStatusState::REUPLOAD;
}

// Any type but PAN is named as Aadhaar, so callers pass only these two; SubmittingDeatils skips
// the others.
const char* TypeName(KYCProofType type) {
  return type == KYCProofType::PAN_CARD ? "PAN_CARD" : "AADHAAR_CARD";
}

}  // namespace

KycVerificationHandler::KycVerificationHandler(engine::Scene& scene)
    : PlayerPage(scene, "Rummy/Accounts/verification/KycPage.qml") {
  // The next account on this phone must not submit this one's photos.
  connect(&scene.Get<SignInGates>(), &SignInGates::LoggedOut, this,
          &KycVerificationHandler::ForgetPhotos);
}

// Hiding and showing the page keep the photos, so that a player can come back to a half-filled
// form. Signing out is what drops them.
void KycVerificationHandler::ForgetPhotos() {
  pan_base64_.clear();
  aadhaar_base64_.clear();
  Q_EMIT Changed();
}

void KycVerificationHandler::OnEnable() {
  PlayerPage::OnEnable();
  auto& bridge = scene().Get<MobileNativeManager>();
  // The connections last only while the page is enabled, so a picture picked for another page is
  // not taken here while this one is disabled.
  picked_ = connect(&bridge, &MobileNativeManager::OnImagePicked, this,
                    &KycVerificationHandler::OnImagePicked);
  pick_failed_ = connect(&bridge, &MobileNativeManager::OnImagePickedError, this,
                         &KycVerificationHandler::OnImagePickedError);
}

void KycVerificationHandler::OnDisable() {
  disconnect(picked_);
  disconnect(pick_failed_);
  PlayerPage::OnDisable();
}

void KycVerificationHandler::ShowMe() {
  aadhaar_message_ = "Upload AADHAAR Card";
  pan_message_ = "Upload PAN Card";
  ClearInputFields();
  disableOnback ? SetActive(true) : UIHandler::ShowMe();
  const BackendPlayerData& player_record = record();
  can_submit_ = player_record.KYCStatus == KYCStatusState::NOT_UPLOADED ||
                player_record.KYCStatus == KYCStatusState::REUPLOAD;
  notification_.clear();
  if (player_record.KYCStatus == KYCStatusState::PENDING_FOR_APPROVAL) {
    notification_ = "<color=#F7E730>Kyc pending for approval</color>";
  } else if (player_record.KYCStatus == KYCStatusState::APPROVED) {
    notification_ = "<color=#00FA04>Kyc has been approved</color>";
  }
  // Both locks start open, so a lock from an earlier showing does not stay on a card that the
  // record no longer has.
  pan_locked_ = aadhaar_locked_ = false;
  for (const KYCDetailsModel& card : player_record.KYCDetails) {
    const bool pan = card.CardType == KYCProofType::PAN_CARD;
    if (pan || card.CardType == KYCProofType::AADHAAR_CARD) {
      (pan ? pan_text_ : aadhaar_text_) = card.CardNumber;
      (pan ? pan_locked_ : aadhaar_locked_) = !IsEditable(card);
      QString& message = pan ? pan_message_ : aadhaar_message_;
      // A locked card was uploaded before, and an open one may still have a photo held from an
      // earlier visit; both read as uploaded.
      if (!IsEditable(card) || !(pan ? pan_base64_ : aadhaar_base64_).isEmpty()) {
        message = "Image Uploaded";
      }
    }
    // Each card's message goes on its own line. Trimming removes the line break that is left over
    // when either side is empty: nothing plus "Blurred" gives "Blurred", not a blank line first.
    notification_ = (notification_ + '\n' + card.CardMessage).trimmed();
  }
  Q_EMIT Changed();
}

void KycVerificationHandler::HideMe() {
  notification_.clear();
  UIHandler::HideMe();
  UIController::Show(ui().WalletScreen);
  Q_EMIT Changed();
}

void KycVerificationHandler::SetPanText(const QString& text) {
  if (!pan_locked_) pan_text_ = KeptInUpperCase(text, IsAsciiLetterOrDigit);
  Q_EMIT Changed();
}

void KycVerificationHandler::SetAadhaarText(const QString& text) {
  // Only digits pass, so "2345 6789 0123" is held as "234567890123", the form that the pattern
  // expects.
  if (!aadhaar_locked_) aadhaar_text_ = KeptInUpperCase(text, IsAsciiDigit);
  Q_EMIT Changed();
}

void KycVerificationHandler::UploadCameraBtnClicked(bool pan) {
  // The picture callbacks do not say which card they are for, so the choice is kept here until
  // they come.
  PanType = pan;
  device::Device& device = scene().Get<device::Device>();
  if (device.camera.IsBusy()) return SetNotice("Image capturing failed");
  const auto taken =
      tasks().Guard([this](const QString& path) { OnImagePickedCameraCallback(path); });
  switch (device.camera.TakePicture(taken)) {
    case device::Camera::Access::Granted:
      return;
    case device::Camera::Access::ShouldAsk:
      // The callback does nothing with the answer, so the player presses the button again to take
      // the picture.
      return device.permissions.Request(device::kCameraPermission, [](auto) {});
    case device::Camera::Access::Denied:
      return device.permissions.OpenSettings();
  }
}

void KycVerificationHandler::OnImagePickedCameraCallback(const QString& path) {
  // No path means no picture, and the photo held so far stays.
  if (path.isEmpty()) return;
  QFile file(path);
  // A file that does not open gives empty bytes, which TakePhoto turns down and logs.
  TakePhoto(PanType, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), path);
}

void KycVerificationHandler::OnImagePicked(const QByteArray& bytes, int, int) {
  TakePhoto(PanType, bytes, "the picked picture");
}

void KycVerificationHandler::OnImagePickedError(int code, const QString&) {
  // -1: the player closed the picker.
  if (code != -1) SetNotice("<color=red>Image capturing failed");
}

void KycVerificationHandler::TakePhoto(bool pan, const QByteArray& bytes, const QString& source) {
  // The picture is decoded only to prove that it is one; the original bytes are what is kept and
  // sent. On failure the earlier photo and its message stay.
  if (QImage::fromData(bytes).isNull()) {
    return LoggerUtils::LogError(scene(), "The picture cannot be read: " + source);
  }
  (pan ? pan_base64_ : aadhaar_base64_) = QString::fromLatin1(bytes.toBase64());
  (pan ? pan_message_ : aadhaar_message_) = "Image Uploaded";
  Q_EMIT Changed();
}

// Returns the first failure, Aadhaar before PAN, or nothing when the form can be sent. Locked
// cards are passed over, since they are not uploaded again.
std::optional<QString> KycVerificationHandler::Validate() const {
  if (!aadhaar_locked_) {
    if (aadhaar_text_.isEmpty()) return "<color=red>Aadhaar number cannot be empty";
    if (!Matches(aadhaar_text_, kAadhaarPattern)) {
      return "<color=red><color=#FF0000>Enter valid aadhaar number</color>";
    }
    if (aadhaar_base64_.isEmpty()) return "<color=red>Aadhaar card image cannot be empty";
  }
  if (!pan_locked_) {
    if (pan_text_.isEmpty()) return "<color=red>Pan number cannot be empty";
    // The number may come straight from the record, without the setter's upper case, so it is
    // raised here and again when it is sent.
    if (!Matches(pan_text_.toUpper(), kPanPattern)) {
      return "<color=red><color=#FF0000>Enter valid Pan number</color>";
    }
    if (pan_base64_.isEmpty()) return "<color=red>Pan card image cannot be empty";
  }
  return std::nullopt;
}

// A photo that could not be taken is reported until the next notice.
void KycVerificationHandler::SetNotice(const QString& message) {
  // A timer started by an earlier ShowNotice would otherwise empty this message too soon.
  clearing_.Stop();
  notification_ = message;
  Q_EMIT Changed();
}

void KycVerificationHandler::ClearInputFields() {
  pan_text_.clear();
  aadhaar_text_.clear();
  Q_EMIT Changed();
}

void KycVerificationHandler::ShowNotice(const QString& message) {
  notification_ = message;
  Q_EMIT Changed();
  NoficationTextMadeEmpty();
}

void KycVerificationHandler::NoficationTextMadeEmpty() {
  // Only the latest notice's timer may run, so each notice gets its full time.
  clearing_.Stop();
  clearing_ = tasks().Invoke(kNoticeSeconds, [this] {
    notification_.clear();
    Q_EMIT Changed();
  });
}

void KycVerificationHandler::OnClickSubmitButton() {
  if (!can_submit_) return;
  Kycsubmitbuttonclick = true;
  notification_.clear();
  if (const std::optional<QString> failure = Validate()) return ShowNotice(*failure);
  // Turned off before the delay, so that a second press during it cannot start another submission.
  can_submit_ = false;
  ui().ShowLoading();
  Q_EMIT Changed();
  tasks().Invoke(kCloseSeconds, [this] {
    // The work is done on a copy, so the player's record stays as it was if an upload fails
    // halfway.
    submitting_ = record().KYCDetails;
    uploading_ = 0;
    SubmittingDeatils();
  });
}

void KycVerificationHandler::SubmittingDeatils() {
  KYCDetailsList& cards = submitting_;
  // The loop goes on from where the last upload left off. With a locked PAN at 0 and an open
  // Aadhaar at 1, the first call skips 0 and uploads 1; the reply raises uploading_ to 2, and the
  // second call falls through to the final upload.
  for (; uploading_ < cards.size(); ++uploading_) {
    KYCDetailsModel& card = cards[uploading_];
    const bool pan = card.CardType == KYCProofType::PAN_CARD;
    if (!IsEditable(card) || (!pan && card.CardType != KYCProofType::AADHAAR_CARD)) continue;
    card.CardNumber = pan ? pan_text_.toUpper() : aadhaar_text_;
    // Leaves the loop until the reply comes, which calls this method again for the next card.
    return UploadImageAndPushData(card, pan ? pan_base64_ : aadhaar_base64_);
  }
  const auto has = [&](KYCProofType type) {
    return std::ranges::find(cards, type, &KYCDetailsModel::CardType) != cards.end();
  };
  // An empty list, or one lacking either card, passes the loop without a word and is stopped here,
  // before it could be sent as a finished submission.
  if (!has(KYCProofType::PAN_CARD) || !has(KYCProofType::AADHAAR_CARD)) {
    ui().HideLoading();
    can_submit_ = true;
    return ShowNotice("<color=red>The card records could not be loaded, try again");
  }
  // The list is given away here, so submitting_ must not be read afterwards; the next submission
  // copies the record afresh.
  scene().Get<BackendManager>().uploads.UploadKYCDetails(
      std::move(cards), tasks().Guard([this](const KYCDetailsList& sent) { OnUploaded(sent); }),
      tasks().Guard([this](const BackendControllerError& error) {
        // The cards stay as they were on the page, to be sent again; the player is not told.
        ui().HideLoading();
        LoggerUtils::LogError(scene(), error.errorMessage);
        can_submit_ = true;
        Q_EMIT Changed();
      }));
}

void KycVerificationHandler::UploadImageAndPushData(const KYCDetailsModel& record,
                                                    const QString& photo) {
  // The parameter hides the method of the same name, hence this->record() for the player's own
  // data.
  const WebApiManager::Parameters form = {{"filename", photo},
                                          {"type", TypeName(record.CardType)},
                                          {"BackendID", this->record().BackendID}};
  const auto onReply = [this, record](bool ok, const QString& error, const QString& body) {
    const std::optional<json::Node> reply = json::Node::Parse(body);
    // A failed request whose body is still JSON goes on to the next check, where the server's own
    // message is preferred to the transport error.
    if (!ok && !reply) return ShowErrorMessage(record, error);
    if (ReplyCode(body) != kReplyOk) {
      return ShowErrorMessage(record, reply ? (*reply)["message"].Text(error) : error);
    }
    submitting_[uploading_].KYCImageModels = {{.PhotoPicUrl = (*reply)["success"].Text()}};
    // Must come before the next call, which would otherwise upload the same card again.
    ++uploading_;
    SubmittingDeatils();
  };
  scene().Get<WebApiManager>().PostPlayerForm(this->record().FileUploadUrl, form,
                                              scene().Get<BackendManager>().PlayerTicket(),
                                              tasks().Guard(onReply), kUploadTimeout);
}

// The submission ends here, with the card's upload failed.
void KycVerificationHandler::ShowErrorMessage(const KYCDetailsModel& record,
                                              const QString& message) {
  ui().HideLoading();
  LoggerUtils::LogError(scene(), message);
  LoggerUtils::Log(scene(), record.CardType == KYCProofType::PAN_CARD
                                ? "error in upload pan card"
                                : "error in upload Aadhaar card");
  // A new submission starts again at the first card, so photos that had already gone through are
  // sent once more.
  can_submit_ = true;
  ShowNotice("<color=red>" + (message.isEmpty() ? "Upload failed, try again" : message));
}

void KycVerificationHandler::OnUploaded(const KYCDetailsList& cards) {
  // The page's record takes the cards now; the status and details are then also read back from the
  // backend.
  player().SetKYCDetails(cards);
  notification_ = "<color=#00FA04>KYC uploaded successfully</color>";
  ui().HideLoading();
  Q_EMIT Changed();
  DataAccess& data = scene().Get<BackendManager>().data;
  data.LoadPlayerData({StaticStrings::KYCStatusKey});
  data.FetchPlayerReadOnlyData({StaticStrings::KYCDetailsKey});
  ui().ResetPortraitMenu();
  HideLoadingpanel();
}

void KycVerificationHandler::HideLoadingpanel() {
  tasks().Invoke(kCloseSeconds, [this] {
    scene().Get<BackendManager>().data.FetchPlayerReadOnlyData({StaticStrings::BankDetailsKey});
    ui().HideLoading();
    // Also brings the wallet screen back, as every closing of this page does.
    HideMe();
  });
}

}  // namespace rummy
