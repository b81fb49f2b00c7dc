/*
 * Runs a trial payment in the web view and, if it succeeds, asks a status address for the amount
 * before showing the result. A second screen counts presses and logs each one.
 */
#include "accounts/wallet/payment_demo.h"

#include "accounts/wallet/payment_web_view.h"
#include "foundation/log/logger_utils.h"
#include "foundation/web/web_api_manager.h"
#include "platform/json/node.h"

namespace rummy {

PaymentDemo::PaymentDemo(engine::Scene& scene, QString url, QString statusUrl)
    : UIHandler(scene, "Rummy/Accounts/wallet/PaymentDemoPage.qml"),
      web_view_(scene.Get<PaymentWebView>()),
      url_(std::move(url)),
      status_url_(std::move(statusUrl)) {}

void PaymentDemo::OnPaymentBtnClicked() {
  // The guard ties the callback to this screen's tasks, as the outcome arrives only when the web
  // view finishes.
  web_view_.OpenPaymentGateWay(
      url_, tasks().Guard([this](bool success, const QString& orderId, const QString& paymentId,
                                 const QString& description) {
        OnComplete(success, orderId, paymentId, description);
      }));
}

void PaymentDemo::OnComplete(bool success, const QString& orderId, const QString& paymentId,
                             const QString& description) {
  if (!success) {
    result_ = "Payment failed\n" + description;
    return Q_EMIT Changed();
  }
  // The ids are captured by value, since the references end with this call and the reply comes
  // later.
  const auto onStatus = [this, orderId, paymentId](bool ok, const QString& error,
                                                   const QString& body) {
    // The shown result stays as it was; the error goes only to the log.
    if (!ok) return LoggerUtils::LogError(scene(), error);
    const std::optional<json::Node> reply = json::Node::Parse(body);
    // A body that does not parse leaves the amount blank, and the ids are still shown.
    const QString amount = reply ? (*reply)["success"]["amount"].ToText() : QString();
    result_ = QString("Payment Success\norder id: %1\npayment id: %2\namount: %3")
                  .arg(orderId, paymentId, amount);
    Q_EMIT Changed();
  };
  scene().Get<WebApiManager>().RequestWebMethod(status_url_ + paymentId, {},
                                                tasks().Guard(onStatus), kStatusTimeout);
}

Demo::Demo(engine::Scene& scene) : UIHandler(scene, "Rummy/Accounts/wallet/LogDemo.qml") {}

void Demo::OnEnable() {
  LoggerUtils::LogWarning(scene(), "FirstLog");
}

void Demo::OnSpacePressed() {
  ++tap_count_;
  LoggerUtils::Log(scene(), "Tap Count ::" + QString::number(tap_count_));
  Q_EMIT Changed();
}

}  // namespace rummy
