// Translates the tags that the game's messages carry into what a QML Text draws.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantMap>

namespace rummy {

// Knows <color=red>, <color=#RRGGBB>, </color>, <sprite=2> and <sprite index=5>. A colour that is
// never closed runs to the end of the text.
class RichText : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // `palette` swaps colours, by their lower-case text, for ones that read on the theme's ground.
  Q_INVOKABLE static QString ToHtml(const QString& markup, int font_size,
                                    const QVariantMap& palette);
  Q_INVOKABLE static QString ToPlain(const QString& markup);
};

}  // namespace rummy
