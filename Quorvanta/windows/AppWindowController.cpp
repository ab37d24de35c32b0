/*
 * Runs an app window's start as a coroutine that waits for the phone several times. Each start and
 * close raises a generation number, and after the waits that lead to further work the sequence
 * compares its own number and ends if it is outdated. A lock per phone covers the stretch from
 * listing the displays to finding the new one.
 */
#include "windows/AppWindowController.h"

#include "platform/Log.h"
#include "scrcpy/VirtualDisplayLauncher.h"
#include "windows/VirtualDisplayLock.h"

namespace {

// The phone's display lock as one sequence holds it: released however the sequence ends.
class HeldDisplayLock
{
public:
    explicit HeldDisplayLock(QString serial) : m_serial(std::move(serial)) {}
    ~HeldDisplayLock() { release(); }
    HeldDisplayLock(const HeldDisplayLock &) = delete;
    HeldDisplayLock &operator=(const HeldDisplayLock &) = delete;

    // Safe to repeat: after an early release the destructor does nothing, so it can't give up a
    // lock that another sequence has since acquired.
    void release()
    {
        if (m_held)
            VirtualDisplayLock::shared().release(m_serial);
        m_held = false;
    }

private:
    QString m_serial;
    bool m_held = true;
};

} // namespace

AppWindowController::AppWindowController(QObject *parent)
    : QObject(parent)
{
}

AppWindowController::~AppWindowController()
{
    close();
}

void AppWindowController::setRequest(const QVariantMap &values)
{
    if (m_requestValues == values)
        return;
    m_requestValues = values;
    // Values that don't form a full request leave this empty, and start() then does nothing.
    m_request = AppWindowRequest::fromVariant(values);
    emit requestChanged();
}

void AppWindowController::setEngine(ScrcpyEngine *engine)
{
    if (m_engine == engine)
        return;
    m_engine = engine;
    emit engineChanged();
}

void AppWindowController::start()
{
    // Raised before the checks, so a running sequence is outdated even when nothing new can start.
    ++m_generation;
    setFailureMessage({});
    if (!m_request || !m_engine)
        return;
    runStartSequence(*m_request, m_generation);
}

void AppWindowController::close()
{
    ++m_generation;
    if (m_engine)
        m_engine->stop();
}

QCoro::Task<> AppWindowController::runStartSequence(AppWindowRequest request, int generation)
{
    // The controller may be deleted during a wait. The request and generation are copies in the
    // coroutine's own frame, and self tells whether members may still be touched.
    QPointer<AppWindowController> self(this);
    co_await VirtualDisplayLock::shared().acquire(request.serial);
    HeldDisplayLock lock(request.serial);
    if (!self || !self->isCurrent(generation))
        co_return;
    // Must come before the engine starts, or the new display would be listed among the old ones.
    // With 2 noted here and 2 and 5 present later, 5 is the new one.
    const QSet<int> before = co_await VirtualDisplayLauncher::virtualDisplayIDs(request.serial);
    if (!self || !self->isCurrent(generation) || !self->m_engine)
        co_return;
    self->m_engine->startOnNewDisplay(request.serial, int(request.width), int(request.height), int(request.dpi));
    const auto windowOpen = [self, generation] { return self && self->isCurrent(generation); };
    const std::optional<int> display =
        co_await VirtualDisplayLauncher::waitForNewDisplay(request.serial, before, newDisplayTimeoutSeconds, windowOpen);
    // The display is found or given up by now, so the next sequence for this phone needn't wait
    // for the app launch.
    lock.release();
    // A close meanwhile already stopped the engine and with it the display.
    if (!self || !self->isCurrent(generation))
        co_return;
    if (!display) {
        qCWarning(Log::scrcpy(), "no new virtual display for %s", qUtf8Printable(request.package));
        if (self->m_engine)
            self->m_engine->stop();
        self->setFailureMessage(tr("휴대폰에 새 화면이 만들어지지 않았어요. 다시 시도하거나 ‘폰 화면으로 열기’로 휴대폰에서 열어 주세요."));
        co_return;
    }
    co_await VirtualDisplayLauncher::launchApp(request.serial, request.package, *display);
}

void AppWindowController::setFailureMessage(const QString &message)
{
    if (m_failureMessage == message)
        return;
    m_failureMessage = message;
    emit failureMessageChanged();
}
