// The addresses and identities that differ from one operator to the next. They come from the
// settings; the defaults fit the local services.
#pragma once

#include <QRegularExpression>
#include <QString>

namespace rummy {

struct Deployment {
  // The operator's web API and web site; each ends in "/".
  QString BASE_URL = "http://127.0.0.1:8470/";
  QString site_url = "http://127.0.0.1:8470/";
  // Answers HTTP 204 while the internet can be reached.
  QString probe_url = "http://127.0.0.1:8470/generate_204";
  // The one mail provider whose addresses may register.
  QString mail_domain = "example.com";
  // The public IFSC lookup, to which a branch code is appended.
  QString ifsc_url = "http://127.0.0.1:8470/ifsc/";
  // The app's identifier on the device platform.
  QString AppId = "com.brenvale.rummy";
  // The social sign-in's application; its secret is never compiled in.
  QString FB_AppID;
  QString FB_AppSecret;

  QString BASE_API_URL() const { return BASE_URL + "api/"; }
  QString GENERATE_OTP_URL() const { return BASE_API_URL() + "generateOtp"; }
  QString VALIDATE_OTP_URL() const { return BASE_API_URL() + "validateOtp"; }
  QString FILE_UPLOAD_URL() const { return BASE_API_URL() + "fileUpload"; }
  QString VALIDATE_MOBILE_URL() const { return BASE_API_URL() + "validateMobile"; }
  QString GET_CURRENT_IP_URL() const { return BASE_URL + "currentIp"; }
  // A page that shows the caller's public address after a label and a colon.
  QString PUBLIC_IP_URL() const { return BASE_URL + "ip"; }
  // Where the caller's public address is, as JSON with the fields of `LocationData`.
  QString IP_LOCATION_URL() const { return BASE_URL + "ip/location"; }
  // Ends an open deposit order that the player gave up on.
  QString CANCEL_DEPOSIT_URL() const { return BASE_API_URL() + "cancelDeposit"; }

  QString ContactUsUrl() const { return site_url + "contact-us"; }
  QString GAMEICON_URL() const { return site_url + "assets/images/logo.png"; }
  QString CONTACT_US_URL() const { return site_url + "privacypolicy"; }
  QString LEARNMORE_URL() const { return site_url + "#games"; }
  QString TEARMS_URL() const { return site_url + "Terms-Conditions"; }
  QString POLICY_URL() const { return site_url + "Privacy-Policy"; }
  QString REFUND_URL() const { return site_url + "refund"; }
  QString HowToPlayUrl() const { return site_url + "how-to-play"; }
  // The demo host's payment page, for a fixed customer and amount, and its payment status.
  QString DemoPaymentUrl() const { return BASE_URL + "demo/pay?amount=100&name=Demo%20Customer"; }
  QString DemoStatusUrl() const { return BASE_URL + "demo/status/"; }

  QString MatchGmailPattern() const {
    return R"(^[\w.+\-]+@)" + QRegularExpression::escape(mail_domain) + "$";
  }
};

}  // namespace rummy
