/*
 * Turns presses on the card into calls on the bridge, and does nothing when there is none. Actions
 * that wait for a result are static coroutines with their own QPointer to the bridge: they use no
 * member of this object, and look at the pointer again after a wait before they show a toast. The
 * do-not-disturb choices are a fixed set of rows filled in once by the constructor.
 */
#include "home/QuickActions.h"

#include "bridge/BridgeManager.h"
#include "settings/FileChooser.h"

namespace {

// Titles go through QuickActions::tr because a free function has no tr of its own; the filters
// stay untranslated, as they are values for the phone.
QList<QVariantMap> dndModeRows()
{
    const auto mode = [](const char *filter, const QString &title) {
        return QVariantMap{{QStringLiteral("filter"), QString::fromLatin1(filter)}, {QStringLiteral("title"), title}};
    };
    return {mode("all", QuickActions::tr("전체 받기")), mode("priority", QuickActions::tr("중요 알림만")),
            mode("alarms", QuickActions::tr("알람만")), mode("none", QuickActions::tr("모두 차단"))};
}

} // namespace

QuickActions::QuickActions(QObject *parent)
    : QObject(parent)
    , m_dndModes({"filter", "title"})
{
    m_dndModes.setRows(dndModeRows());
}

void QuickActions::setBridge(BridgeManager *bridge)
{
    if (bridge == m_bridge)
        return;
    m_bridge = bridge;
    emit bridgeChanged();
}

void QuickActions::findPhone()
{
    // m_bridge is a QPointer, so this picks the static overload, whose coroutine runs on after the
    // returned task is dropped.
    findPhone(m_bridge);
}

void QuickActions::takeScreenshot()
{
    takeScreenshot(m_bridge);
}

void QuickActions::sendClipboard()
{
    if (m_bridge)
        m_bridge->pushClipboardAndSay();
}

void QuickActions::openHotspot()
{
    if (m_bridge)
        m_bridge->openHotspotSettings();
}

void QuickActions::openCompanionApp()
{
    if (m_bridge)
        m_bridge->openCompanionApp();
}

void QuickActions::setDnd(const QString &filter)
{
    if (m_bridge)
        m_bridge->setPhoneDnd(filter);
}

void QuickActions::sendFile()
{
    if (!m_bridge)
        return;
    const QStringList files =
        FileChooser::chooseFiles(tr("휴대폰으로 보낼 파일을 선택하세요."), tr("보내기"), false, FileChooser::downloadsFolder());
    // Nothing is sent for an empty list; otherwise only its first file goes out.
    if (!files.isEmpty())
        sendFile(m_bridge, files.constFirst());
}

QCoro::Task<> QuickActions::findPhone(QPointer<BridgeManager> bridge)
{
    if (!bridge)
        co_return;
    if (bridge->isRinging())
        co_await bridge->stopRinging();
    else
        co_await bridge->ringPhone();
}

QCoro::Task<> QuickActions::takeScreenshot(QPointer<BridgeManager> bridge)
{
    if (!bridge)
        co_return;
    const BridgeManager::ScreenshotOutcome outcome = co_await bridge->screenshot();
    if (!bridge)
        co_return;
    // A picture that only reached the clipboard keeps the bridge's own toast, which says so.
    if (outcome.captured && !outcome.saved)
        co_return;
    // Reached with the picture saved or with none captured, so captured alone picks the text.
    bridge->showToast(outcome.captured ? tr("스크린샷을 저장했어요") : tr("스크린샷을 찍지 못했어요"));
}

// The path is taken by value so that the task has its own copy after sendFile() has returned.
QCoro::Task<> QuickActions::sendFile(QPointer<BridgeManager> bridge, QString path)
{
    const bool sent = co_await bridge->pushFileToPhone(QUrl::fromLocalFile(path));
    if (!bridge)
        co_return;
    bridge->showToast(sent ? tr("파일을 폰으로 보냈어요") : tr("파일을 보내지 못했어요"));
}
