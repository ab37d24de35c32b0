/*
 * Carries out the phone actions a user asks for, mostly as adb commands, and reports how they
 * ended through a single toast. The slow work is done in coroutines, and one that uses members
 * after a suspension first checks a QPointer to the manager, which may have been destroyed
 * meanwhile. A recording passes from startScreenRecording through runRecording to saveRecording,
 * which alone clears the recording state. Stopping only interrupts the phone's recorder, so a
 * stopped recording is fetched along the same path as one that ran out its time.
 */
#include "adb/ADBManager.h"
#include "bridge/BridgeManager.h"
#include "bridge/GalleryFile.h"
#include "bridge/PhoneCommands.h"
#include "clipboard/Pasteboard.h"
#include "platform/Log.h"
#include "platform/PhonePicture.h"

#include <QFile>
#include <QImage>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotimer.h>

namespace {

// Handed to the phone's recorder as its limit. The adb deadline below comes to 180 + 20 = 200
// seconds, so the recorder's own limit is reached first.
constexpr int recordingTimeLimitSeconds = 180;
// The adb child of a recording ends with screenrecord; this only catches a phone that hangs.
constexpr std::chrono::seconds recordingDeadline{recordingTimeLimitSeconds + 20};
// A stop pressed while the phone is still starting its recorder finds nothing to interrupt yet.
constexpr std::chrono::milliseconds recordingStopRetry{300};
// With a 300 ms pause between tries this allows about 50 attempts at most, fewer when adb itself
// is slow.
constexpr std::chrono::seconds recordingStopPatience{15};

} // namespace

void BridgeManager::showToast(const QString &text)
{
    setPhoneActionToast(text);
    // Only the newest toast's wait hides it.
    const quint64 generation = ++m_toastGeneration;
    // If A is shown at 0 ms and B at 1500 ms, A's callback at 2200 ms holds generation 1, finds 2
    // and does nothing; B is hidden at 3700 ms.
    m_waitClock->after(toastDuration, this, [this, generation] {
        if (generation == m_toastGeneration)
            setPhoneActionToast(std::nullopt);
    });
}

void BridgeManager::setPhoneActionToast(const std::optional<QString> &text)
{
    // Repeating the visible text emits no signal; showToast still extends its time through the new
    // generation.
    if (text == m_phoneActionToast)
        return;
    m_phoneActionToast = text;
    emit phoneActionToastChanged();
}

QString BridgeManager::galleryFolderPath() const
{
    return GalleryFile::folder(m_defaults);
}

QCoro::Task<> BridgeManager::openCompanionApp()
{
    if (!m_currentSerial)
        co_return;
    co_await m_adb.run(PhoneCommands::openCompanionApp(*m_currentSerial));
}

QCoro::Task<> BridgeManager::openHotspotSettings()
{
    QPointer<BridgeManager> self(this);
    // The companion app is asked over the bridge only when no serial is set, adb fails or the
    // command exits with a nonzero code.
    if (m_currentSerial) {
        const auto opened = co_await m_adb.run(PhoneCommands::openHotspotSettings(*m_currentSerial));
        if (!self)
            co_return;
        if (opened && opened->exitCode == 0) {
            showToast(tr("휴대폰에서 핫스팟 설정을 열었어요"));
            co_return;
        }
    }
    const auto reply = co_await request(QStringLiteral("device.hotspot"));
    if (!self)
        co_return;
    // Only a JSON boolean true counts; a missing key, a number or the string "true" is a failure.
    const bool ok = reply && reply->value(QLatin1String("ok")) == QJsonValue(true);
    showToast(ok ? tr("휴대폰에서 핫스팟 설정을 열었어요") : tr("핫스팟 설정을 열지 못했어요"));
}

QCoro::Task<bool> BridgeManager::captureScreenshot()
{
    const ScreenshotOutcome outcome = co_await screenshot();
    co_return outcome.captured;
}

// The outcome counts as captured once the picture's bytes have arrived, even if decoding, copying
// or saving then fails.
QCoro::Task<BridgeManager::ScreenshotOutcome> BridgeManager::screenshot()
{
    if (!m_currentSerial)
        co_return ScreenshotOutcome{};
    QPointer<BridgeManager> self(this);
    const auto png = co_await m_adb.screencap(*m_currentSerial);
    if (!self)
        co_return ScreenshotOutcome{};
    if (!png) {
        showToast(tr("스크린샷을 찍지 못했어요"));
        co_return ScreenshotOutcome{};
    }
    const QByteArray bytes = *png;
    // The decoding future is made outside the co_await: GCC 12 destroys a temporary lambda holding
    // the bytes twice when it sits in the awaited expression.
    QFuture<QImage> decoding = QtConcurrent::run([bytes] { return PhonePicture::decode(bytes); });
    const QImage image = co_await decoding;
    if (!self)
        co_return ScreenshotOutcome{true, false};
    // The order matters: an undecodable picture skips the clipboard, and self is tested last
    // because setImage suspends. The change count is noted as this application's own clipboard
    // change.
    if (!image.isNull() && co_await Pasteboard::general().setImage(image) && self)
        m_lastSelfClipboardChange = Pasteboard::general().changeCount();
    if (!self)
        co_return ScreenshotOutcome{true, false};
    // Writes the phone's original bytes rather than the decoded image, so the file does not depend
    // on decoding.
    const auto saved = GalleryFile::write(galleryFolderPath(), QStringLiteral("png"), bytes);
    if (!saved) {
        qCWarning(Log::bridge(), "screenshot not written to %s", qUtf8Printable(galleryFolderPath()));
        showToast(image.isNull() ? tr("스크린샷을 저장하지 못했어요")
                                 : tr("스크린샷을 클립보드에 복사했지만 파일로 저장하지 못했어요"));
        co_return ScreenshotOutcome{true, false};
    }
    showToast(tr("스크린샷을 저장하고 클립보드에 복사했어요"));
    co_return ScreenshotOutcome{true, true};
}

void BridgeManager::startScreenRecording()
{
    if (!m_currentSerial || m_isRecording)
        return;
    // Kept apart from m_currentSerial, which may change while the recording runs.
    m_recordingSerial = m_currentSerial;
    setRecording(true);
    showToast(tr("화면 녹화를 시작했어요"));
    // Not awaited: a QCoro task starts at once and runs on after its Task object is dropped.
    runRecording(*m_currentSerial);
}

QCoro::Task<> BridgeManager::runRecording(QString serial)
{
    QPointer<BridgeManager> self(this);
    // The result is ignored on purpose of the flow: whether the recorder was stopped, timed out or
    // failed, fetching the file decides what the user is told.
    co_await m_adb.run(PhoneCommands::startScreenRecord(serial, QLatin1String(recordingPhonePath),
                                                       recordingTimeLimitSeconds),
                       {}, recordingDeadline);
    if (self)
        co_await saveRecording(serial, QLatin1String(recordingPhonePath));
}

// m_isRecording stays true until the transfer is over, so no new recording can start and overwrite
// the fixed path on the phone.
QCoro::Task<> BridgeManager::saveRecording(QString serial, QString remotePath)
{
    QPointer<BridgeManager> self(this);
    bool fetched = false;
    // When no local file can be reserved, nothing is pulled and the phone keeps its file.
    if (const auto local = GalleryFile::reserve(galleryFolderPath(), QStringLiteral("mp4"))) {
        const auto pulled = co_await m_adb.pull(serial, remotePath, *local);
        if (!self)
            co_return;
        fetched = pulled.has_value();
        if (!fetched) {
            qCWarning(Log::bridge(), "recording not fetched: %s", qUtf8Printable(pulled.error().description()));
            QFile::remove(*local);
        }
    }
    // The phone's file is the only copy until it has arrived here.
    if (fetched) {
        co_await m_adb.run(PhoneCommands::removePhoneFile(serial, remotePath));
        if (!self)
            co_return;
    }
    // Reset before the signal, since a slot that starts a new recording sets this serial again.
    m_recordingSerial.reset();
    setRecording(false);
    showToast(fetched ? tr("화면 녹화를 저장했어요") : tr("화면 녹화를 가져오지 못했어요. 파일은 휴대폰에 남아 있어요"));
    emit recordingFinished();
}

void BridgeManager::stopScreenRecording()
{
    // The phone the recording runs on, whichever phone the bridge serves now.
    if (!m_isRecording || !m_recordingSerial)
        return;
    interruptRecording(*m_recordingSerial);
}

// Asked again until the phone's recorder was interrupted or the recording has ended.
QCoro::Task<> BridgeManager::interruptRecording(QString serial)
{
    QPointer<BridgeManager> self(this);
    const auto giveUp = std::chrono::steady_clock::now() + recordingStopPatience;
    for (;;) {
        const auto interrupted = co_await m_adb.run(PhoneCommands::interruptScreenRecord(serial));
        // self comes first because the other tests read members. Another serial means a different
        // recording is running, which this loop must not interrupt.
        if (!self || !m_isRecording || m_recordingSerial != serial || (interrupted && interrupted->exitCode == 0)
            || std::chrono::steady_clock::now() >= giveUp)
            co_return;
        co_await QCoro::sleepFor(recordingStopRetry);
        if (!self)
            co_return;
    }
}

void BridgeManager::setRecording(bool recording)
{
    if (recording == m_isRecording)
        return;
    m_isRecording = recording;
    emit isRecordingChanged();
}
