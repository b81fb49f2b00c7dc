// The form encoding of queries and request bodies.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace http {

using Form = std::vector<std::pair<QString, QString>>;

// UTF-8, with "+" for a blank and "%XX" for reserved characters.
QByteArray Escape(const QString& text);
QByteArray EncodeForm(const Form& form);
// Takes a body, or a query as `url.query(QUrl::FullyEncoded).toUtf8()` gives it.
Form DecodeForm(const QByteArray& encoded);
// The first value under `key`, or the empty text.
QString FormValue(const Form& form, const QString& key);

}  // namespace http
