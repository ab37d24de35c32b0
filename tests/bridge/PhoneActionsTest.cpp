/*
 * Runs the bridge's phone actions (toasts, screenshots, screen recordings, hotspot settings,
 * opening the companion) against a simulated phone. The results are read from the adb commands it
 * logged, the files in a temporary gallery folder and the toast text. Tests that need a phone call
 * connectNow() first, which ends by emptying the command log. Toast times follow a manual clock,
 * while recordings run in real time and end with the recordingFinished signal. The GalleryFile
 * tests work on folders directly, without a bridge.
 */
#include "BridgeTestBench.h"
#include "ManualWaitClock.h"

#include "bridge/GalleryFile.h"
#include "clipboard/Pasteboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using State = BridgeManager::State;

const QString serial = QStringLiteral("R58M");
// This name is also the simulated phone's folder in the state directory. Several tests spell out
// "/phones/galaxy" and "-s R58M" in full, so a change here or to the serial must be made there
// too.
const QString phone = QStringLiteral("galaxy");
const QString otherSerial = QStringLiteral("PIXEL7");
const QString code = QStringLiteral("ABCD2345EFGH");
// Has to equal the path the bridge hands to screenrecord, because the tests compare whole command
// lines and look for this file on the phone.
const QString recordingPath = QStringLiteral("/sdcard/quorvanta-rec.mp4");

// Makes a valid PNG of one colour. The tests recognise it by its exact bytes in the gallery and by
// its size on the clipboard.
QByteArray pngBytes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes straight into the byte array, and has to be open before the image can be
    // saved to it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

class PhoneActionsTest : public ::testing::Test, public BridgeTestBench
{
protected:
    // This is done in the constructor so that tests that never connect also get the temporary
    // gallery and the manual clock. The second phone is there for the recording test that switches
    // phones.
    PhoneActionsTest()
    {
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}},
                                 {otherSerial, QStringLiteral("device"), QStringLiteral("pixel"), {}}});
        defaults.set(QStringLiteral("galleryFolder"), gallery.path());
        bridge().setWaitClock(clock);
    }

    // The companion answers; the bridge serves the phone.
    void connectNow()
    {
        // The companion has to be running with its code set before the bridge connects, since the
        // connection counts as done only after the first refresh.
        companion.install();
        companion.setCode(code);
        companion.start();
        ASSERT_TRUE(connectAndWaitForRefresh([&] { bridge().connect(serial); })) << bridge().failureMessage().toStdString();
        // Drops the adb commands of the connection itself, so the first logged command afterwards
        // belongs to the action under test.
        simulator.clearInvocations();
    }

    // The adb command lines after "-s <serial>", in order.
    QList<QStringList> phoneCommands() const
    {
        QList<QStringList> lines;
        for (const auto &invocation : simulator.invocations())
            lines.append(invocation.argv);
        return lines;
    }

    QStringList galleryFiles() const { return QDir(gallery.path()).entryList(QDir::Files, QDir::Name); }

    // A file that cannot be opened reads as empty bytes, which makes the comparison in the test
    // fail.
    QByteArray galleryFile(const QString &name) const
    {
        QFile file(QDir(gallery.path()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The phone's storage is a folder on this computer, so a phone path is mapped to a local one
    // before the check.
    bool phoneFileExists(const QString &path) const { return QFile::exists(simulator.localPathOf(phone, path)); }

    QTemporaryDir gallery;
    ManualWaitClock clock;
    CompanionSimulator companion{simulator, phone};
};

TEST_F(PhoneActionsTest, ANewerToastGetsItsFullTimeAndTheOlderWaitDoesNotHideIt)
{
    // A toast stays for 2200 ms. The first runs from 0 to 2200 and the second from 1000 to 3200.
    // At 2500 the first wait has ended and must leave the newer toast alone; at 3200 the second
    // wait clears it.
    bridge().showToast(QStringLiteral("휴대폰 벨을 울렸어요"));
    clock.advance(1000ms);
    bridge().showToast(QStringLiteral("복사했어요"));
    clock.advance(1500ms);  // the first toast's wait ends here
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("복사했어요"));
    clock.advance(700ms);
    EXPECT_EQ(bridge().phoneActionToast(), std::nullopt);

    // The same text again keeps it 2.2 s from the second call.
    bridge().showToast(QStringLiteral("복사했어요"));
    // The second call comes at 2000, so the toast lasts until 4200. At 4000 the first wait is long
    // over, and since both texts are equal, comparing the text could not tell which wait still
    // counts.
    clock.advance(2000ms);
    bridge().showToast(QStringLiteral("복사했어요"));
    clock.advance(2000ms);
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("복사했어요"));
    clock.advance(200ms);
    EXPECT_EQ(bridge().phoneActionToast(), std::nullopt);
}

namespace {

// How the simulated phone's screenrecord behaves (its recording.json).
bool setRecorder(const QString &stateDir, const QByteArray &settings)
{
    // Gives false when the file cannot be opened or is written only in part. Call it before the
    // recording starts, as both tests do, so that the recorder finds its settings.
    QFile file(stateDir + QStringLiteral("/phones/galaxy/recording.json"));
    return file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size();
}

} // namespace

TEST_F(PhoneActionsTest, WithoutAPhoneTheActionsSendNothing)
{
    // No connectNow() here. The capture reports failure through its result and shows no toast.
    EXPECT_FALSE(QCoro::waitFor(bridge().captureScreenshot()));
    QCoro::waitFor(bridge().openCompanionApp());
    bridge().startScreenRecording();
    bridge().stopScreenRecording();
    // Starting and stopping a recording are not awaited, so this gives a stray command time to
    // reach the log.
    QTest::qWait(200);
    EXPECT_TRUE(simulator.invocations().isEmpty());
    EXPECT_FALSE(bridge().isRecording());
    EXPECT_EQ(bridge().phoneActionToast(), std::nullopt);
}

TEST_F(PhoneActionsTest, AScreenshotGoesToTheClipboardAndUnderANewNameIntoTheGallery)
{
    connectNow();
    const QByteArray screen = pngBytes({6, 4});
    QFile screenFile(simulator.stateDir() + QStringLiteral("/phones/galaxy/screen.png"));
    ASSERT_TRUE(screenFile.open(QIODevice::WriteOnly));
    screenFile.write(screen);
    // Closing the file flushes it, so the simulated phone has the complete picture before the
    // capture asks for it.
    screenFile.close();

    EXPECT_TRUE(QCoro::waitFor(bridge().captureScreenshot()));
    EXPECT_TRUE(QCoro::waitFor(bridge().captureScreenshot()));
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("스크린샷을 저장하고 클립보드에 복사했어요"));
    // exec-out hands over the raw output of screencap, which is what keeps the PNG bytes intact.
    EXPECT_EQ(phoneCommands().first(), (QStringList{"-s", serial, "exec-out", "screencap", "-p"}));
    // Two captures within a second or two: neither replaces the other, and the bytes are the phone's.
    const QStringList files = galleryFiles();
    ASSERT_EQ(files.size(), 2) << files.join(' ').toStdString();
    for (const QString &name : files) {
        // The -1 is optional because two captures get the same time stamp only when they fall
        // within one second.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Quorvanta-\\d{8}-\\d{6}(-1)?\\.png$")).match(name).hasMatch())
            << name.toStdString();
        EXPECT_EQ(galleryFile(name), screen);
    }
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(clipboard && clipboard->hasImage());
    EXPECT_EQ(qvariant_cast<QImage>(clipboard->imageData()).size(), QSize(6, 4));
    // The bridge has noted the pasteboard's current change count as its own, so this copy can be
    // told from one made elsewhere.
    EXPECT_EQ(bridge().lastSelfClipboardChange(), Pasteboard::general().changeCount());
}

TEST_F(PhoneActionsTest, AScreenshotThatCannotBeTakenOrWrittenSaysSo)
{
    connectNow();
    // The gallery folder is gone: the clipboard still gets the picture, the toast does not claim a file.
    defaults.set(QStringLiteral("galleryFolder"), gallery.filePath(QStringLiteral("missing")));
    // The result is still true: having the picture on the clipboard counts as success, and only
    // the toast mentions the file.
    EXPECT_TRUE(QCoro::waitFor(bridge().captureScreenshot()));
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("스크린샷을 클립보드에 복사했지만 파일로 저장하지 못했어요"));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    // A missing gallery folder is not created, unlike the Downloads folder in the test further
    // down.
    EXPECT_FALSE(QFile::exists(gallery.filePath(QStringLiteral("missing"))));

    // Now the capture command itself fails with exit code 1. There is no picture at all, so the
    // result is false.
    simulator.setFault(QStringLiteral("-s R58M exec-out screencap"), 1, {}, QStringLiteral("error: closed"));
    EXPECT_FALSE(QCoro::waitFor(bridge().captureScreenshot()));
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("스크린샷을 찍지 못했어요"));
}

TEST(GalleryFileTest, TakenNamesGetTheNextFreeNumber)
{
    QTemporaryDir folder;
    // A fixed time makes the expected names predictable: 2026-03-01 09:05:07 becomes
    // 20260301-090507.
    const QDateTime when(QDate(2026, 3, 1), QTime(9, 5, 7));
    const struct
    {
        QStringList taken;
        QString expected;
    } cases[] = {
        {{}, "Quorvanta-20260301-090507.png"},
        {{"Quorvanta-20260301-090507.png"}, "Quorvanta-20260301-090507-1.png"},
        {{"Quorvanta-20260301-090507.png", "Quorvanta-20260301-090507-1.png"}, "Quorvanta-20260301-090507-2.png"},
        // A gap is filled before going past it.
        {{"Quorvanta-20260301-090507.png", "Quorvanta-20260301-090507-2.png"}, "Quorvanta-20260301-090507-1.png"},
    };
    for (const auto &testCase : cases) {
        // Starts each case with an empty folder, because names left from the case before would
        // count as taken. The removal deletes the folder too, so it is made again.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        for (const QString &name : testCase.taken) {
            QFile taken(QDir(folder.path()).filePath(name));
            ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
            taken.write("keep");
        }
        const auto reserved = GalleryFile::reserve(folder.path(), QStringLiteral("png"), when);
        ASSERT_TRUE(reserved);
        EXPECT_EQ(QFileInfo(*reserved).fileName(), testCase.expected);
        for (const QString &name : testCase.taken) {
            QFile taken(QDir(folder.path()).filePath(name));
            ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
            EXPECT_EQ(taken.readAll(), "keep");  // never overwritten
        }
    }
    // The reservation does not create an arbitrary missing folder; it gives no name.
    EXPECT_EQ(GalleryFile::reserve(folder.filePath(QStringLiteral("missing")), QStringLiteral("png"), when),
              std::nullopt);
}

// A fresh account has no Downloads folder: the first screenshot or recording makes it.
TEST(GalleryFileTest, TheDownloadFolderIsMadeWhenMissing)
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // The loop below removes this folder with its contents, so the check that it lies under the
    // home directory has to come first.
    ASSERT_TRUE(downloads.startsWith(QDir::homePath())) << downloads.toStdString();
    // Reserving a name for a recording and writing a screenshot are separate entry points. The
    // folder is removed before each, so each has to make it by itself.
    for (const bool recording : {false, true}) {
        QDir(downloads).removeRecursively();
        const auto saved = recording ? GalleryFile::reserve(downloads, QStringLiteral("mp4"))
                                     : GalleryFile::write(downloads, QStringLiteral("png"), "picture");
        ASSERT_TRUE(saved) << (recording ? "recording" : "screenshot");
        EXPECT_EQ(QFileInfo(*saved).absolutePath(), QDir(downloads).absolutePath());
    }
}

TEST_F(PhoneActionsTest, StoppingARecordingInterruptsThePhoneItRunsOnThenPullsAndOnlyThenRemovesTheFile)
{
    connectNow();
    // The spy is set up before the recording starts, so the signal cannot be missed.
    QSignalSpy finished(&bridge(), &BridgeManager::recordingFinished);
    bridge().startScreenRecording();
    EXPECT_TRUE(bridge().isRecording());
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("화면 녹화를 시작했어요"));
    const QString pidFile = simulator.stateDir() + QStringLiteral("/phones/galaxy/screenrecord.pid");
    // The pid file shows that the recorder is really running, so the interrupt sent later has a
    // process to reach.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(pidFile); }));
    // A second start while it runs changes nothing.
    bridge().startScreenRecording();

    // The bridge moves to another phone meanwhile: the stop still goes to the recording's phone.
    bridge().disconnect();
    bridge().connect(otherSerial);
    ASSERT_EQ(bridge().currentSerial(), otherSerial);
    bridge().stopScreenRecording();
    ASSERT_TRUE(finished.wait(15000));

    EXPECT_FALSE(bridge().isRecording());
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("화면 녹화를 저장했어요"));
    const QStringList recordingTools = {"screenrecord", "pkill", "pull", "rm"};
    QList<QStringList> recordingCommands;
    for (const QStringList &line : phoneCommands()) {
        // Connecting to the second phone logs commands of its own, so only the recording's are
        // kept. The tool name is at index 2 for pull and at index 3 after shell; value() gives an
        // empty string for shorter lines.
        if (recordingTools.contains(line.value(2)) || recordingTools.contains(line.value(3)))
            recordingCommands.append(line);
    }
    const QStringList files = galleryFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("Quorvanta-")) && files[0].endsWith(QStringLiteral(".mp4")));
    const QString local = QDir(gallery.path()).filePath(files[0]);
    // The exact list proves several things at once: the second start sent no second screenrecord,
    // every command went to the first phone although the bridge had moved on, and rm came only
    // after pull.
    EXPECT_EQ(recordingCommands,
              (QList<QStringList>{{"-s", serial, "shell", "screenrecord", "--time-limit", "180", recordingPath},
                                  {"-s", serial, "shell", "pkill", "-INT", "screenrecord"},
                                  {"-s", serial, "pull", recordingPath, local},
                                  {"-s", serial, "shell", "rm", recordingPath}}));
    EXPECT_TRUE(galleryFile(files[0]).endsWith("moov:interrupted"));  // screenrecord closed its file
    EXPECT_FALSE(phoneFileExists(recordingPath));
}

// Stop pressed right after start, while the phone is still starting its recorder (a busy phone
// takes a while): the stop waits for the recorder instead of getting lost and leaving it running.
TEST_F(PhoneActionsTest, AStopPressedWhileThePhoneStartsItsRecorderStillStopsIt)
{
    connectNow();
    // The recorder needs 1.5 s to start, so the stop below arrives before there is a process to
    // interrupt.
    ASSERT_TRUE(setRecorder(simulator.stateDir(), R"({"start_delay": 1.5})"));
    QSignalSpy finished(&bridge(), &BridgeManager::recordingFinished);
    bridge().startScreenRecording();
    bridge().stopScreenRecording();
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("화면 녹화를 저장했어요"));
    ASSERT_EQ(galleryFiles().size(), 1);
    // This ending shows that the interrupt ended the recording, not its time limit.
    EXPECT_TRUE(galleryFile(galleryFiles()[0]).endsWith("moov:interrupted"));
}

TEST_F(PhoneActionsTest, ARecordingThatCannotBeFetchedStaysOnThePhoneAndSaysSo)
{
    connectNow();
    // Only pull fails. Recording and interrupting work as usual, so the file is complete on the
    // phone when the copy breaks off.
    simulator.setFault(QStringLiteral("-s R58M pull"), 1, {}, QStringLiteral("adb: error: failed to copy"));
    QSignalSpy finished(&bridge(), &BridgeManager::recordingFinished);
    bridge().startScreenRecording();
    // Waits until the phone has a file, because the test is about that file surviving.
    ASSERT_TRUE(waitUntil([&] { return phoneFileExists(recordingPath); }));
    bridge().stopScreenRecording();
    ASSERT_TRUE(finished.wait(15000));

    EXPECT_FALSE(bridge().isRecording());
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("화면 녹화를 가져오지 못했어요. 파일은 휴대폰에 남아 있어요"));
    EXPECT_TRUE(phoneFileExists(recordingPath));
    EXPECT_TRUE(galleryFiles().isEmpty());  // no empty file left behind
    // The phone holds the only copy now, so no command may remove it.
    for (const QStringList &line : phoneCommands())
        EXPECT_FALSE(line.contains(QStringLiteral("rm"))) << line.join(' ').toStdString();
}

TEST_F(PhoneActionsTest, ARecordingLeftRunningEndsAtItsTimeLimitAndIsFetched)
{
    connectNow();
    // 180 limit seconds pass in 0.9 s on this phone.
    ASSERT_TRUE(setRecorder(simulator.stateDir(), R"({"time_limit_scale": 0.005})"));
    QSignalSpy finished(&bridge(), &BridgeManager::recordingFinished);
    bridge().startScreenRecording();
    // Nobody calls stop here. The recorder's own end has to start the fetch.
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("화면 녹화를 저장했어요"));
    ASSERT_EQ(galleryFiles().size(), 1);
    EXPECT_TRUE(galleryFile(galleryFiles()[0]).endsWith("moov:time-limit"));
    // With the recorder already gone there is nothing to interrupt.
    for (const QStringList &line : phoneCommands())
        EXPECT_FALSE(line.contains(QStringLiteral("pkill")));
    // Idle again: a stop sends nothing.
    simulator.clearInvocations();
    bridge().stopScreenRecording();
    QTest::qWait(200);
    EXPECT_TRUE(simulator.invocations().isEmpty());
}

TEST_F(PhoneActionsTest, TheHotspotSettingsOpenByAdbElseThroughTheCompanion)
{
    connectNow();
    // The companion is asked only after adb has failed, so the first row expects no request to it.
    // The toast reports a failure only when both ways fail.
    const struct
    {
        bool adbFails;
        bool companionOk;
        bool expectCompanionAsked;
        QString toast;
    } cases[] = {
        {false, true, false, "휴대폰에서 핫스팟 설정을 열었어요"},
        {true, true, true, "휴대폰에서 핫스팟 설정을 열었어요"},
        {true, false, true, "핫스팟 설정을 열지 못했어요"},
    };
    for (const auto &testCase : cases) {
        // Faults and logs last across rounds. Without these resets, the failure or the companion
        // request of one row would show up in the next.
        simulator.clearFaults();
        if (testCase.adbFails)
            simulator.setFault(QStringLiteral("-s R58M shell am start -a"), 255, {}, QStringLiteral("Error: Activity not started"));
        companion.setState(QJsonObject{{"hotspot_ok", testCase.companionOk}});
        companion.clearLogs();
        simulator.clearInvocations();
        QCoro::waitFor(bridge().openHotspotSettings());
        EXPECT_EQ(bridge().phoneActionToast(), testCase.toast);
        // adb is tried first in every row, also where it is set to fail.
        EXPECT_EQ(phoneCommands().value(0), (QStringList{"-s", serial, "shell", "am", "start", "-a",
                                                         "android.settings.TETHER_SETTINGS"}));
        EXPECT_EQ(companion.receivedTypes().contains(QStringLiteral("device.hotspot")), testCase.expectCompanionAsked)
            << companion.receivedTypes().join(' ').toStdString() << " / " << testCase.toast.toStdString();
    }
}

TEST_F(PhoneActionsTest, WithoutAPhoneTheHotspotGoesStraightToTheCompanionAndFails)
{
    // With no phone connected there is no serial to address, so no adb command goes out, and no
    // companion is connected to take over.
    QCoro::waitFor(bridge().openHotspotSettings());
    EXPECT_TRUE(simulator.invocations().isEmpty());
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("핫스팟 설정을 열지 못했어요"));
}

TEST_F(PhoneActionsTest, OpeningTheCompanionStartsItsMainActivity)
{
    connectNow();
    QCoro::waitFor(bridge().openCompanionApp());
    // The log was emptied after connecting, so this also proves that a single command is enough
    // and nothing else is sent.
    EXPECT_EQ(phoneCommands(), (QList<QStringList>{{"-s", serial, "shell", "am", "start", "-n",
                                                    "dev.bremmarod.quorvanta/.MainActivity"}}));
}

} // namespace
