// The old web forms: sign-in by user name or e-mail and password, and registration, against the
// old account web API. A sign-in with an empty field plays as a guest instead.
#pragma once

#include "foundation/pages/ui_handler.h"
#include "platform/json/node.h"

namespace rummy::practice {

// What the app that shows the forms does with their outcome.
class FormsOwner {
 public:
  virtual ~FormsOwner() = default;
  virtual void SetPlayerData() = 0;
  // A reply that holds the account.
  virtual void UpdatePlayerDetails(const json::Node& reply) = 0;
  // The address and password of the account that the reply holds, for an app that signs in to
  // the game backend with them as well.
  virtual void SignedIn(const QString& /*email*/, const QString& /*password*/) {}
  virtual void ShowNotification(const QString& message) = 0;
  // A second after the outcome.
  virtual void GuestLogin() = 0;
};

struct FormSettings {
  QString address;  // The web API, without a closing slash.
  QString registration_code;
  // What the page says it is for.
  QString heading;
};

class WebForms : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString email MEMBER email_ NOTIFY Changed)
  Q_PROPERTY(QString password MEMBER password_ NOTIFY Changed)
  Q_PROPERTY(QString userName MEMBER user_name_ NOTIFY Changed)
  Q_PROPERTY(QString newPassword MEMBER new_password_ NOTIFY Changed)
  Q_PROPERTY(QString newEmail MEMBER new_email_ NOTIFY Changed)
  Q_PROPERTY(QString phoneNumber MEMBER phone_number_ NOTIFY Changed)
  Q_PROPERTY(bool registering MEMBER registering_ NOTIFY Changed)
  Q_PROPERTY(QString heading MEMBER heading_ CONSTANT)

 public:
  WebForms(engine::Scene& scene, const QString& view, FormsOwner& owner, FormSettings settings);

  Q_INVOKABLE void LoginClick();
  Q_INVOKABLE void RegisterClick();
  void OnBack() override;

 private:
  using Response = void (WebForms::*)(const QByteArray& text, const QString& password);
  // Sends one form's request and hands the text of its reply to that form's `response`.
  void Validate(const QString& path, const QList<std::pair<QString, QString>>& fields,
                const QString& password, Response response);
  void LoginResponse(const QByteArray& text, const QString& password);
  // A registration is answered as a sign-in is.
  void RegisterResponse(const QByteArray& text, const QString& password) {
    LoginResponse(text, password);
  }
  void loginGeust();

  FormsOwner& owner_;
  FormSettings settings_;
  QString email_, password_;
  QString user_name_, new_password_, new_email_, phone_number_;
  bool registering_ = false;
  QString heading_;
};

}  // namespace rummy::practice
