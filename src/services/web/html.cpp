/*
 * Builds the HTML pages and form fields that the web routes send. HtmlPage sets a title and body
 * into one shared frame and adds the security headers, and RefuseWithPage uses it to show a
 * refusal. Titles, refusal messages and field values are escaped here, but body markup goes in as
 * it is.
 */
#include "services/web/html.h"

#include "services/web/router.h"

namespace rummy::services {
namespace {

// A template for QString::arg: %1 is the title, used twice, and %2 the body. A percent sign
// followed by a digit in the styles would be taken for a placeholder, while "100%;" is left alone.
// The styles stand inline because the page's content policy lets nothing be loaded.
constexpr char kFrame[] = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1 · Brenvale Rummy</title>
<style>
body { margin: 0; padding: 24px 16px; background: #0b1530; color: #e9edf8;
       font: 17px/1.55 Inter, system-ui, sans-serif; }
header, main { max-width: 600px; margin: 0 auto; box-sizing: border-box; }
header { padding: 8px 4px 16px; color: #f2c14e; font-weight: 700; letter-spacing: .12em; }
main { padding: 12px 28px 24px; border-radius: 18px; background: #16244a; }
h1 { font-size: 28px; } h2 { font-size: 20px; margin-bottom: 0; color: #f2c14e; }
a { color: #f2c14e; }
table { width: 100%; margin: 16px 0; border-collapse: collapse; }
td { padding: 9px 0; border-top: 1px solid #2b3c6e; } td + td { text-align: right; }
.amount { margin: 0; font-size: 52px; font-weight: 700; }
.note { padding: 12px 16px; border-radius: 10px; background: #3a3318; color: #ffe29a; }
button, input { width: 100%; margin-top: 12px; padding: 15px; box-sizing: border-box;
                border: 0; border-radius: 12px; font: inherit; }
button { background: #f2c14e; color: #1b1400; font-weight: 700; cursor: pointer; }
button.quiet { background: #2b3c6e; color: #e9edf8; }
</style></head>
<body><header>BRENVALE RUMMY</header><main><h1>%1</h1>
%2
</main></body></html>
)";

}  // namespace

// Both values go to a single arg call, which replaces in one pass, so a "%2" inside a title stays
// text and does not pull in the body.
http::Response HtmlPage(const QString& title, const QString& body, int status) {
  // Addresses carry tokens, so no page tells another site where its visitor came from.
  return {status,
          {{"content-type", "text/html; charset=utf-8"},
           {"content-security-policy",
            "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
            "frame-ancestors 'none'"},
           {"referrer-policy", "no-referrer"}},
          QString(kFrame).arg(title.toHtmlEscaped(), body).toUtf8()};
}

http::Response RefuseWithPage(const Refusal& refusal) {
  // The message is escaped because it is treated as plain text, not markup. The page keeps the
  // refusal's own HTTP status.
  return HtmlPage("That did not work", "<p>" + refusal.message.toHtmlEscaped() + "</p>",
                  StatusOf(refusal));
}

// Only the value is escaped, so the name must be a plain constant. Escaping covers double quotes:
// a"b becomes a&quot;b and cannot close the attribute early.
QString HiddenField(const QString& name, const QString& value) {
  return QString(R"(<input type="hidden" name="%1" value="%2">)").arg(name, value.toHtmlEscaped());
}

}  // namespace rummy::services
