/*
 * Both translations rest on one pattern of known tags. The HTML one walks the matches from left to
 * right, escapes the text between them and puts spans and pictures in their place; the plain one
 * takes them out.
 */
#include "theme/rich_text.h"

#include <QColor>
#include <QRegularExpression>

namespace rummy {
namespace {

constexpr int kCashSprite = 2;

const QRegularExpression& Tag() {
  static const QRegularExpression tag(
      R"re(<color="?(?<color>#?\w+)"?>|</color>|<sprite(?: index)?= ?(?<sprite>\d+)>)re");
  return tag;
}

QString Escaped(const QString& text) {
  // Escaping comes first, or the line breaks put in here would be escaped themselves.
  return text.toHtmlEscaped().replace('\n', "<br>");
}

QString Sprite(int index, int size) {
  return QString(R"(<img src="qrc:/pictures/marks/%1.svg" width="%2" height="%2" align="middle">)")
             .arg(index == kCashSprite ? "cash" : "chip")
             .arg(size) +
         "&nbsp;";
}

}  // namespace

QString RichText::ToHtml(const QString& markup, int font_size, const QVariantMap& palette) {
  QString html;
  qsizetype done = 0;
  int open_colors = 0;
  for (const QRegularExpressionMatch& tag : Tag().globalMatch(markup)) {
    html += Escaped(markup.mid(done, tag.capturedStart() - done));
    done = tag.capturedEnd();
    if (tag.hasCaptured("sprite")) {
      html += Sprite(tag.captured("sprite").toInt(), font_size);
    } else if (tag.hasCaptured("color")) {
      const QString name = tag.captured("color").toLower();
      // A colour that neither the palette nor QColor knows still opens a bare span, so that its
      // closing tag has one to close.
      const QColor color = palette.value(name, QColor(name)).value<QColor>();
      html += color.isValid() ? "<span style=\"color:" + color.name() + "\">" : QString("<span>");
      ++open_colors;
    } else if (open_colors > 0) {
      html += "</span>";
      --open_colors;
    }
  }
  // A stray closing tag was dropped above and open spans are closed here, so the spans balance.
  return html + Escaped(markup.mid(done)) + QString("</span>").repeated(open_colors);
}

QString RichText::ToPlain(const QString& markup) {
  return QString(markup).remove(Tag());
}

}  // namespace rummy
