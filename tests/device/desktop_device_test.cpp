/*
 * Runs the desktop device services against files in a temporary folder, with a virtual clock that
 * moves only when a test advances it. Most tests prepare files or options first and then build a
 * device, since the options are handed over at construction. Building a second device on the same
 * folder stands for a restart of the program. Short memory is tested at three levels: the reading
 * of the two texts, the polling by a whole device, and the kernel's wake-ups called by hand.
 */
#include "platform/device/desktop/desktop_device.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWindow>

#include "platform/device/desktop/memory_pressure.h"
#include "platform/engine/virtual_scheduler.h"
#include "support/printers.h"

namespace device {
namespace {

struct DesktopDeviceTest : testing::Test {
  engine::VirtualScheduler clock;
  // Must stay declared before the options, whose initializers call it: members are built in order
  // of declaration.
  QTemporaryDir folder;
  DesktopOptions options{.data_folder = folder.path(),
                         .sms_outbox = folder.filePath("outbox.jsonl"),
                         .use_keychain = false};
};

TEST_F(DesktopDeviceTest, IdentityAndSecretsOutlastARestartAndStayPrivate) {
  // This device is gone at the end of the statement, so the later ones can learn the identity only
  // from the data folder.
  const QString id = DesktopDevice(clock, options).services().system.DeviceId();
  DesktopDevice(clock, options).services().secrets.Write("key", "secret");

  DesktopDevice restarted(clock, options);
  EXPECT_EQ(restarted.services().system.DeviceId(), id);
  EXPECT_EQ(restarted.services().secrets.Read("key"), "secret");
  // The mask keeps just the two read bits, so either one being set fails the check.
  EXPECT_FALSE(QFile::permissions(folder.filePath("secrets.json")) &
               (QFile::ReadGroup | QFile::ReadOther));

  const QTemporaryDir other;
  options.data_folder = other.path();
  EXPECT_NE(DesktopDevice(clock, options).services().system.DeviceId(), id);
}

TEST_F(DesktopDeviceTest, ReadsOnlyAFreshCodeSentToItsOwnNumber) {
  // Appends one JSON object per line, stamped in milliseconds of the virtual clock, so advancing
  // the clock ages the messages already sent.
  const auto send = [&](const char* to, const char* text) {
    QFile outbox(options.sms_outbox);
    ASSERT_TRUE(outbox.open(QFile::Append));
    const qint64 now = clock.UtcNow().toMSecsSinceEpoch();
    outbox.write(json::Node::Object({{"time", now}, {"to", to}, {"text", text}}).ToJson() + '\n');
  };
  // The first message has the right number but is 60 s old when listening starts, and the second
  // is fresh but for another number. Only the third, sent 5 s after the start, meets both
  // conditions.
  send("9000000001", "Code 1111");
  clock.Advance(60);
  send("9000000002", "Code 2222");

  DesktopDevice desktop(clock, options);
  QStringList codes;
  desktop.services().sms.Start("9000000001", "([0-9]{4})",
                               [&](QString code, int) { codes << code; });
  clock.Advance(5);
  send("9000000001", "Code 3333");
  clock.Advance(5);
  EXPECT_EQ(codes.join(' '), "3333");
}

TEST_F(DesktopDeviceTest, APickedPictureShrinksToFitAndOtherFilesAreRefused) {
  QImage large(2000, 1000, QImage::Format_RGB32);
  large.fill(Qt::red);
  large.save(folder.filePath("large.png"));
  const auto pick = [&](const char* name) {
    const ImagePicker::Request request{ImagePickerType::GALLERY, {612, 816}, 80};
    return *json::Node::Parse(DesktopPictures::Describe(folder.filePath(name), request));
  };
  const QByteArray file = QByteArray::fromBase64(pick("large.png")["imageBase64"].Text().toUtf8());
  // The width is the tighter limit: 612 / 2000 = 0.306, and 1000 * 0.306 = 306. Scaling to the
  // height of 816 would make the picture 1632 wide.
  EXPECT_EQ(QImage::fromData(file).size(), QSize(612, 306));
  EXPECT_EQ(pick("missing.png")["errorCode"].Number(), 2);
}

// The chooser of a photo opens among the user's pictures, wherever the program was started.
TEST_F(DesktopDeviceTest, ThePhotoChooserOpensInThePicturesOrElseAtHome) {
  // The environment belongs to the whole process, so the old values are kept for the tests that
  // run afterwards.
  const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", folder.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
  QDir(folder.path()).mkpath("config");
  EXPECT_EQ(DesktopPictures::StartingFolder(), folder.path()) << "no folder of pictures yet";
  QDir(folder.path()).mkpath("Pictures");
  EXPECT_EQ(DesktopPictures::StartingFolder(), folder.filePath("Pictures"));
  qputenv("HOME", home);
  // A null value means the variable was not set at all, which differs from set but empty, so it is
  // removed again.
  config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
}

// A desktop window has nothing of the system over it, whatever its size.
TEST_F(DesktopDeviceTest, TheSafeAreaIsTheWholeWindow) {
  DesktopDevice desktop(clock, options);
  QWindow window;
  for (const QSize size : {QSize(1238, 570), QSize(498, 1080), QSize(1920, 1080)}) {
    window.resize(size);
    EXPECT_EQ(desktop.services().system.SafeArea(window), QRect(QPoint(0, 0), size));
  }
}

TEST(MemoryPressure, ShortMemoryReadsFromThePressureOrElseTheFreeMemory) {
  const QByteArray calm =
      "some avg10=0.00 avg60=0.00 avg300=0.00 total=0\n"
      "full avg10=0.00 avg60=0.00 avg300=0.00 total=0\n";
  const QByteArray stalled = "some avg10=12.50 avg60=3.00 avg300=1.00 total=99\n";
  const QByteArray roomy = "MemTotal:       16000000 kB\nMemAvailable:    4000000 kB\n";
  const QByteArray tight = "MemTotal:       16000000 kB\nMemAvailable:     700000 kB\n";
  struct Case {
    QByteArray pressure, meminfo;
    bool low;
  };
  // Readable pressure decides alone: the calm text wins although only 700000 of 16000000 kB, about
  // 4%, are available. Free memory counts when the pressure text is empty, where 4% is low and 25%
  // is not. With neither readable, memory does not count as low.
  const Case cases[] = {{calm, tight, false}, {stalled, roomy, true}, {"", tight, true},
                        {"", roomy, false},   {"", "", false},        {"junk", "junk", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ReadsAsLow(c.pressure, c.meminfo), c.low) << c.pressure.data() << c.meminfo.data();
  }
}

TEST_F(DesktopDeviceTest, WithoutTheKernelsTriggerMemoryIsReadEveryFewSecondsAndToldOnce) {
  // An ordinary file takes no kernel trigger, which forces the device to poll. The paths must be
  // set before the device is built.
  options.memory = {.pressure = folder.filePath("pressure"), .meminfo = folder.filePath("meminfo")};
  const auto write = [&](const QByteArray& stalled) {
    QFile file(options.memory.pressure);
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
    file.write("some avg10=" + stalled + " avg60=0.00 avg300=0.00 total=0\n");
  };
  write("0.00");
  DesktopDevice desktop(clock, options);
  EXPECT_FALSE(desktop.WatchesMemoryThroughKernel());
  int warnings = 0;
  QObject::connect(&desktop.services().system, &System::LowMemory, [&] { ++warnings; });

  // The file is written before the clock moves, so every poll in the span sees the new value.
  const auto after_polls = [&](const QByteArray& stalled, int polls) {
    write(stalled);
    clock.Advance(MemoryPressure::kPollSeconds * polls);
    return warnings;
  };
  // One warning covers a whole shortage: three more polls at 30.00 add none. The calm reading of
  // 1.00 adds none either, but it ends the shortage, so the next 30.00 warns again.
  EXPECT_EQ(after_polls("30.00", 1), 1);
  EXPECT_EQ(after_polls("30.00", 3), 1);
  EXPECT_EQ(after_polls("1.00", 1), 1);
  EXPECT_EQ(after_polls("30.00", 1), 2);
}

TEST(MemoryPressure, TheKernelsTriggersWhileStallsLastTellOfShortMemoryOnce) {
  engine::VirtualScheduler clock;
  QTemporaryDir folder;
  // Neither file exists, so polling finds no shortage and the warnings can come only from the
  // triggers called below.
  MemoryPressure pressure(
      clock, {.pressure = folder.filePath("none"), .meminfo = folder.filePath("none")});
  int warnings = 0;
  QObject::connect(&pressure, &MemoryPressure::Low, [&] { ++warnings; });
  // The kernel wakes the watch about every two seconds while the stalls last.
  const auto stalls_for = [&](double seconds) {
    for (double waited = 0; waited < seconds; waited += 2) {
      pressure.OnKernelTrigger();
      clock.Advance(2);
    }
    return warnings;
  };
  // That is 30 triggers, 2 s apart, for a single warning.
  EXPECT_EQ(stalls_for(60), 1);
  clock.Advance(MemoryPressure::kPollSeconds / 2);
  EXPECT_EQ(stalls_for(4), 1) << "a short pause is no recovery";
  // Two full poll periods without a trigger end the shortage, where half a period did not.
  clock.Advance(MemoryPressure::kPollSeconds * 2);
  EXPECT_EQ(stalls_for(4), 2);
}

TEST_F(DesktopDeviceTest, TheKernelsPressureFileWakesTheWatchWhereItTakesATrigger) {
  // Uses the default pressure path, which the fixture leaves alone, so the outcome depends on the
  // machine running the test.
  QFile probe(options.memory.pressure);
  const bool takes_trigger = probe.open(QFile::ReadWrite | QFile::Unbuffered) &&
                             probe.write("some 150000 2000000", 20) == 20;
  if (!takes_trigger) GTEST_SKIP() << "this kernel takes no memory trigger from a program";
  DesktopDevice desktop(clock, options);
  EXPECT_TRUE(desktop.WatchesMemoryThroughKernel());
}

}  // namespace
}  // namespace device
