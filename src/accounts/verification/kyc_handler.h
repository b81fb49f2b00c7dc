// Identity verification: the numbers and photos of the PAN and Aadhaar cards, uploaded for the
// operator's approval.
#pragma once

#include "accounts/profile/player_page.h"

namespace rummy {

class KycVerificationHandler : public rummy::PlayerPage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString panIdTxt READ panIdTxt NOTIFY Changed)
  Q_PROPERTY(QString aadhaarCardTxt READ aadhaarCardTxt NOTIFY Changed)
  Q_PROPERTY(QString notification READ notification NOTIFY Changed)
  Q_PROPERTY(QString panUploadMessage READ panUploadMessage NOTIFY Changed)
  Q_PROPERTY(QString aadharUploadMessage READ aadharUploadMessage NOTIFY Changed)
  Q_PROPERTY(bool panLocked READ panLocked NOTIFY Changed)
  Q_PROPERTY(bool aadhaarLocked READ aadhaarLocked NOTIFY Changed)
  Q_PROPERTY(bool panTaken READ panTaken NOTIFY Changed)
  Q_PROPERTY(bool aadhaarTaken READ aadhaarTaken NOTIFY Changed)
  Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY Changed)

 public:
  explicit KycVerificationHandler(engine::Scene& scene);

  // Set where the page is a tab of another: it stays off the page stack and the back key, which
  // the page that holds it answers, leaves it as it is.
  bool disableOnback = false;
  // Set on every press of Submit.
  bool Kycsubmitbuttonclick = false;

  void ShowMe() override;
  void HideMe() override;
  void OnBack() override {
    if (!disableOnback) HideMe();
  }
  Q_INVOKABLE void OncloseButton() { HideMe(); }

  // The fields' filters: letters and digits in upper case, and digits.
  Q_INVOKABLE void SetPanText(const QString& text);
  Q_INVOKABLE void SetAadhaarText(const QString& text);
  Q_INVOKABLE void UploadCameraBtnClicked(bool pan);
  Q_INVOKABLE void OnClickSubmitButton();
  // Empties both number fields.
  void ClearInputFields();

  const QString& panIdTxt() const { return pan_text_; }
  const QString& aadhaarCardTxt() const { return aadhaar_text_; }
  const QString& notification() const { return notification_; }
  const QString& panUploadMessage() const { return pan_message_; }
  const QString& aadharUploadMessage() const { return aadhaar_message_; }
  bool panLocked() const { return pan_locked_; }
  bool aadhaarLocked() const { return aadhaar_locked_; }
  bool panTaken() const { return !pan_base64_.isEmpty() || panLocked(); }
  bool aadhaarTaken() const { return !aadhaar_base64_.isEmpty() || aadhaarLocked(); }
  bool canSubmit() const { return can_submit_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  // The picture of the card that the last press of a camera button was for.
  void OnImagePickedCameraCallback(const QString& path);
  // A picture of the card that the last press of a camera button was for.
  void OnImagePicked(const QByteArray& bytes, int width, int height);
  void OnImagePickedError(int code, const QString& message);
  void TakePhoto(bool pan, const QByteArray& bytes, const QString& source);
  std::optional<QString> Validate() const;
  void ShowNotice(const QString& message);
  void SetNotice(const QString& message);
  // Empties the notification a moment later.
  void NoficationTextMadeEmpty();
  // Uploads the photo of each card of `submitting_` that is to be uploaded, one after the other
  // from `uploading_`, then the cards.
  void SubmittingDeatils();
  // `record` is the one at `uploading_`.
  void UploadImageAndPushData(const KYCDetailsModel& record, const QString& photo);
  void ShowErrorMessage(const KYCDetailsModel& record, const QString& message);
  void OnUploaded(const KYCDetailsList& cards);
  // Closes the page a second after a successful submission.
  void HideLoadingpanel();
  void ForgetPhotos();

  QString pan_text_;
  QString aadhaar_text_;
  QString notification_;
  QString pan_message_;
  QString aadhaar_message_;
  QString pan_base64_;
  QString aadhaar_base64_;
  // A card that is pending or approved cannot be changed.
  bool pan_locked_ = false;
  bool aadhaar_locked_ = false;
  bool can_submit_ = false;
  KYCDetailsList submitting_;
  std::size_t uploading_ = 0;
  // Which card the camera or the picker is for.
  bool PanType = true;
  engine::TaskHandle clearing_;
  QMetaObject::Connection picked_, pick_failed_;
};

}  // namespace rummy
