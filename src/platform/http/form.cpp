/*
 * Turns lists of key and value pairs into form text and back, keeping their order and any repeated
 * keys.
 */
#include "platform/http/form.h"

#include <QList>

namespace http {
namespace {

QString Unescape(QByteArray text) {
  // Plus signs become blanks before the percent decoding; afterwards, a real plus that was sent as
  // %2B would turn into a blank as well.
  return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

}  // namespace

QByteArray Escape(const QString& text) {
  return text.toUtf8().toPercentEncoding(" ").replace(' ', '+');
}

QByteArray EncodeForm(const Form& form) {
  QByteArrayList pairs;
  for (const auto& [key, value] : form) pairs << Escape(key) + '=' + Escape(value);
  return pairs.join('&');
}

Form DecodeForm(const QByteArray& encoded) {
  Form form;
  for (const QByteArray& pair : encoded.split('&')) {
    if (pair.isEmpty()) continue;
    // Only the first equals sign splits, so "a=b=c" gives the value "b=c"; without one, the whole
    // pair is the key and the value is empty.
    const qsizetype equals = pair.contains('=') ? pair.indexOf('=') : pair.size();
    form.emplace_back(Unescape(pair.left(equals)), Unescape(pair.mid(equals + 1)));
  }
  return form;
}

QString FormValue(const Form& form, const QString& key) {
  const auto found = std::ranges::find(form, key, &Form::value_type::first);
  return found == form.end() ? QString() : found->second;
}

}  // namespace http
