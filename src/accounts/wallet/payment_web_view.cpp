/*
 * Loads a payment page over the web API, reduces it to rich text and turns the player's links into
 * either another load or the payment's outcome. The view makes one page object per payment and
 * forwards its changes to the screen. A result link and the back action both end in Finish, which
 * removes the page and hands the outcome to the stored callback.
 */
#include "accounts/wallet/payment_web_view.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include "foundation/log/logger_utils.h"
#include "foundation/web/web_api_manager.h"

namespace rummy {
namespace {

constexpr auto kScheme = "webview";
constexpr auto kResultPath = "payment-result";

// The body of a page, without what rich text cannot or must not show: styles, scripts, forms
// and pictures, which would reach out to other addresses.
QString ToRichText(const QString& html) {
  // The match is greedy and so runs to the last closing body tag; text without a body is taken
  // whole.
  static const QRegularExpression body(
      R"(<body[^>]*>(.*)</body>)",
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  // The word boundary keeps a header element from being taken for head, and the back-reference
  // ends a block at the closing tag of the same name.
  static const QRegularExpression unwanted(
      R"(<(style|script|form|head|iframe|object)\b.*?</\1\s*>|<(img|input|link|meta)\b[^>]*>)",
      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = body.match(html);
  QString text = match.hasMatch() ? match.captured(1) : html;
  return text.remove(unwanted);
}

}  // namespace

WebPage::WebPage(engine::Scene& scene, QObject* parent) : QObject(parent), scene_(scene) {}

void WebPage::Load(const QString& url) {
  const int load = ++load_;
  loading_ = true;
  Q_EMIT Started(url);
  Q_EMIT Changed();
  // The page can be deleted while the request runs, so the callback holds a guarded pointer; the
  // load number drops the reply to an address the player has since left.
  const QPointer<WebPage> self(this);
  scene_.Get<WebApiManager>().RequestWebMethod(
      url, {}, [self, load, url](bool ok, const QString& error, const QString& body) {
        if (!self || load != self->load_) return;
        self->loading_ = false;
        if (ok) {
          self->rich_text_ = ToRichText(body);
          Q_EMIT self->Finished(url, 200);
        } else {
          // The error is escaped because it is drawn as rich text, where its angle brackets would
          // be read as tags.
          self->rich_text_ = "<p>" + error.toHtmlEscaped() + "</p>";
          Q_EMIT self->Failed(-1, error);
        }
        Q_EMIT self->Changed();
      });
}

PaymentWebView::PaymentWebView(engine::Scene& scene)
    : UIHandler(scene, "Rummy/Accounts/wallet/WebViewPage.qml", Layer::Dialog) {}

void PaymentWebView::OpenPaymentGateWay(const QString& url, OnComplete onComplete,
                                        const QString& closeMessage) {
  on_complete_ = std::move(onComplete);
  close_message_ = closeMessage;
  Init();
  page_->Load(url);
  ShowMe();
}

void PaymentWebView::Init() {
  // The handlers belong to the page, so a page that is reused keeps its one set.
  if (page_) return;
  page_ = new WebPage(scene(), this);
  connect(page_, &WebPage::Started, this,
          [this](const QString& url) { LoggerUtils::Log(scene(), "Page started: " + url); });
  connect(page_, &WebPage::Finished, this, [this](const QString& url, int status) {
    LoggerUtils::Log(scene(), QString("Page finished: %1 (%2)").arg(url).arg(status));
  });
  connect(page_, &WebPage::Failed, this, [this](int code, const QString& message) {
    LoggerUtils::Log(scene(), QString("Page error %1: %2").arg(code).arg(message));
  });
  connect(page_, &WebPage::Message, this, &PaymentWebView::OnMessage);
  connect(page_, &WebPage::Changed, this, &UIHandler::Changed);
}

// Links of any other scheme are ignored, and so are relative ones, whose scheme is empty.
void PaymentWebView::FollowLink(const QString& link) {
  if (!page_) return;
  const QUrl url(link);
  if (url.scheme() == kScheme) return Q_EMIT page_->Message(url);
  if (url.scheme() == "http" || url.scheme() == "https") page_->Load(url.toString());
}

void PaymentWebView::OnMessage(const QUrl& url) {
  const QString path = QString(url.host() + url.path()).remove('/');
  if (path != kResultPath) return;
  // Links are form-encoded, and QUrlQuery leaves their "+" for a space alone.
  const QUrlQuery query(url.query(QUrl::FullyEncoded).replace('+', "%20"));
  const auto value = [&](const char* key) { return query.queryItemValue(key, QUrl::FullyDecoded); };
  const bool success = value("isSuccess") == "true";
  success ? Finish(true, value("oId"), value("pId"), {}) : Finish(false, {}, {}, value("eDesc"));
}

void PaymentWebView::OnBack() {
  if (!page_) return HideMe();
  Finish(false, {}, {}, close_message_.isEmpty() ? "User cancelled payment" : close_message_);
}

void PaymentWebView::Finish(bool success, const QString& orderId, const QString& paymentId,
                            const QString& description) {
  // Deleting the page clears the guarded pointer, so the next payment builds a new one and a load
  // still running is dropped.
  delete page_.data();
  HideMe();
  Q_EMIT Changed();
  // The callback is taken out before it runs, so it is called once and may itself open another
  // payment without losing the new callback.
  if (OnComplete done = std::exchange(on_complete_, {})) {
    done(success, orderId, paymentId, description);
  }
}

}  // namespace rummy
