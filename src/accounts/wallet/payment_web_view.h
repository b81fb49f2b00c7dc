// Shows a payment page inside the app and reports its outcome once. The page is drawn as rich
// text; it reports through a link into the "webview" scheme whose path is "payment-result".
#pragma once

#include <QPointer>

#include "foundation/pages/ui_handler.h"

namespace rummy {

// The loaded page: made for a payment and gone after its outcome.
class WebPage : public QObject {
  Q_OBJECT

 public:
  explicit WebPage(engine::Scene& scene, QObject* parent);

  void Load(const QString& url);
  const QString& richText() const { return rich_text_; }
  bool isLoading() const { return loading_; }

 Q_SIGNALS:
  void Started(const QString& url);
  void Finished(const QString& url, int status);
  void Failed(int code, const QString& message);
  void Message(const QUrl& url);
  void Changed();

 private:
  engine::Scene& scene_;
  QString rich_text_;
  bool loading_ = false;
  int load_ = 0;
};

class PaymentWebView : public rummy::UIHandler {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(QString richText READ richText NOTIFY Changed)
  Q_PROPERTY(bool loading READ loading NOTIFY Changed)

 public:
  using OnComplete = std::function<void(bool success, const QString& orderId,
                                        const QString& paymentId, const QString& description)>;

  explicit PaymentWebView(engine::Scene& scene);

  void OpenPaymentGateWay(const QString& url, OnComplete onComplete,
                          const QString& closeMessage = {});
  // A link that the player follows in the page.
  Q_INVOKABLE void FollowLink(const QString& link);
  // The player closes the view.
  void OnBack() override;

  QString richText() const { return page_ ? page_->richText() : QString(); }
  bool loading() const { return page_ && page_->isLoading(); }
  bool HasPage() const { return page_ != nullptr; }

 private:
  void Init();
  void OnMessage(const QUrl& url);
  void Finish(bool success, const QString& orderId, const QString& paymentId,
              const QString& description);

  QPointer<WebPage> page_;
  OnComplete on_complete_;
  QString close_message_;
};

}  // namespace rummy
