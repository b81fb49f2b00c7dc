// Two test screens that a launch option opens: a payment through the in-app web view against the
// demo host, and a tap counter that writes to the device log.
#pragma once

#include "foundation/pages/ui_handler.h"

namespace rummy {

class PaymentWebView;

class PaymentDemo : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString resultTxt READ resultTxt NOTIFY Changed)

 public:
  static constexpr int kStatusTimeout = 45;

  // `url` is the demo payment page; `statusUrl` is followed by the payment id.
  PaymentDemo(engine::Scene& scene, QString url, QString statusUrl);

  Q_INVOKABLE void OnPaymentBtnClicked();
  const QString& resultTxt() const { return result_; }

 private:
  void OnComplete(bool success, const QString& orderId, const QString& paymentId,
                  const QString& description);

  PaymentWebView& web_view_;
  QString url_;
  QString status_url_;
  QString result_;
};

class Demo : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int tapCount READ tapCount NOTIFY Changed)

 public:
  explicit Demo(engine::Scene& scene);

  Q_INVOKABLE void OnSpacePressed();
  int tapCount() const { return tap_count_; }

 private:
  void OnEnable() override;

  int tap_count_ = 0;
};

}  // namespace rummy
