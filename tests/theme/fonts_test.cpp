#include "theme/fonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace rummy::theme {
namespace {

// The families that draw a text in the game's font, in alphabetical order; a glyph 0 is the empty
// box of a character that no family could draw.
QString FamiliesDrawing(const QString& text, const char* family = kTextFamily) {
  QTextLayout layout(text, QFont(family));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    // A font file has a character map; the stand-in that draws boxes has none, and no name.
    if (run.rawFont().fontTable("cmap").isEmpty()) {
      ADD_FAILURE() << text.toStdString() << ": no font draws it";
      continue;
    }
    const QString family = run.rawFont().familyName();
    for (const quint32 glyph : run.glyphIndexes()) {
      EXPECT_NE(glyph, 0u) << text.toStdString() << " in " << family.toStdString();
    }
    if (!families.contains(family, Qt::CaseInsensitive)) families << family;
  }
  families.sort(Qt::CaseInsensitive);
  return families.join(", ").toLower();
}

TEST(Fonts, NamesInDevanagariAndEmojiAreDrawnWithoutBoxes) {
  UseFontFallbacks();
  const std::pair<const char*, QStringList> kTexts[] = {
      {"Asha Rao", {"Inter"}},      {"राहुल", {"Noto Sans Devanagari"}},
      {"😀🎉", {"Noto Color Emoji"}}, {"राहुल 😀", {"Noto Color Emoji", "Noto Sans Devanagari"}},
      {"⚀⚁", {"DejaVu Sans"}},
  };
  for (const auto& [text, families] : kTexts) {
    EXPECT_EQ(FamiliesDrawing(text).toStdString(), families.join(", ").toLower().toStdString())
        << text;
  }
  EXPECT_EQ(FamiliesDrawing("♠♥♦♣", kSuitFamily).toStdString(),
            QString(kSuitFamily).toLower().toStdString());
}

}  // namespace
}  // namespace rummy::theme
