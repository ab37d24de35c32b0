#pragma once

#include "app/PhoneServices.h"
#include "clipboard/ClipboardExchange.h"
#include "scrcpy/ClipboardLink.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class BridgeManager;
class Pasteboard;

// Keeps the desktop clipboard and the phone's in step: new desktop texts and images go to the
// phone through the companion bridge while it is connected; the phone's texts arrive through a
// clipboard link and replace the desktop clipboard. Neither side's content is sent back, and no
// desktop copy older than the phone's goes over it. Main thread only.
class ClipboardSync : public QObject, public ClipboardSyncService
{
    Q_OBJECT

public:
    using LinkFactory = std::function<tl::expected<std::unique_ptr<ClipboardLink>, ScrcpyError>(
        const QString &serial, ClipboardLink::ClipboardHandler onClipboard)>;

    static constexpr std::chrono::milliseconds watchInterval{900};

    explicit ClipboardSync(BridgeManager &bridge, Pasteboard &pasteboard, LinkFactory makeLink = ClipboardLink::create,
                           QObject *parent = nullptr);
    ~ClipboardSync() override;

    // Nothing happens when the serial is already served.
    void start(const QString &serial) override;
    void stop() override;

    void setWatchInterval(std::chrono::milliseconds interval) { m_watchInterval = interval; }
    std::optional<QString> activeSerial() const { return m_activeSerial; }
    bool hasLink() const { return m_link != nullptr; }
    // The last text known to be on both sides.
    QString lastText() const { return m_exchange.lastText(); }

    // One look at the desktop clipboard; sends what is new.
    QCoro::Task<> checkMacClipboard();
    // A text the phone's clipboard took.
    void applyPhoneClipboard(const QString &text);

private:
    QCoro::Task<> watch(quint64 generation);
    void startLink(const QString &serial);
    static QCoro::Task<> stopLink(std::unique_ptr<ClipboardLink> link);

    BridgeManager &m_bridge;
    Pasteboard &m_pasteboard;
    LinkFactory m_makeLink;
    std::unique_ptr<ClipboardLink> m_link;
    ClipboardExchange m_exchange;
    std::optional<QString> m_activeSerial;
    // Bumped by every start and stop: a watcher or link of an earlier run ends or is ignored.
    quint64 m_generation = 0;
    std::chrono::milliseconds m_watchInterval = watchInterval;
};
