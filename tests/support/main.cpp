// The entry point of every test program: no display, no GPU, and none of the user's own files.

#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QStandardPaths>

// Qt's software renderer never frees the textures of the last frame that it drew.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:QSGTexture::QSGTexture";
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QStandardPaths::setTestModeEnabled(true);
  testing::InitGoogleMock(&argc, argv);
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
