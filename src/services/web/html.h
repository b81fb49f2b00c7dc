// The frame that every web page of the services shares.
#pragma once

#include "platform/http/http.h"
#include "services/refusal.h"

namespace rummy::services {

// `body` is markup: whatever it holds from outside must have been escaped.
http::Response HtmlPage(const QString& title, const QString& body, int status = http::kOk);
http::Response RefuseWithPage(const Refusal& refusal);
QString HiddenField(const QString& name, const QString& value);

}  // namespace rummy::services
