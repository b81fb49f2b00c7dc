// Where the game backend is, and who this program is to it.
#pragma once

#include <QString>
#include <functional>

namespace rummy {

struct BackendSettings {
  QString address = "http://127.0.0.1:8470";
  QString BackendTitleID = "10001";
  // The title's developer key. It comes from the settings alone and is never written to a log.
  QString BackendSecretKey;
  // The public account under which a phone asks for codes before its player has signed in.
  QString Backend_SignUp_CustomLoginID = "BRENVALESIGNUPKEY";
  // The template of password-recovery mails.
  QString Backend_EmailTemplateIdKey = "A1B2C3D4E5F6071";
  QString RoomServiceAppID = "6f1d2c3a-8b47-4e59-a0c6-52d9e7b1f304";
  QString app_version = "1.0.0";
  bool ToGenerateBackendEvent = false;

  // Set on the table server only, which signs in with this secret in place of the shared account.
  // Asked at each sign-in, because the services may create the secret after the server started.
  std::function<QString()> server_credential;
};

}  // namespace rummy
