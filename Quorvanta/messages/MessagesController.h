#pragma once

#include "bridge/SmsConversation.h"
#include "messages/ConversationListModel.h"
#include "messages/ThreadModel.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

#include "bridge/BridgeManager.h"

// What the messages screen shows and does: the searched conversation list, the open thread, the
// draft and its send, the CSV export. Main thread.
class MessagesController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BridgeManager *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)
    Q_PROPERTY(ConversationListModel *conversations READ conversations CONSTANT)
    Q_PROPERTY(ThreadModel *thread READ thread CONSTANT)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    // The open conversation as it was when chosen: threadId, address, displayName, hasName,
    // badgeLabel, badgeColor; empty while none is open.
    Q_PROPERTY(QVariantMap selected READ selectedValue NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedThreadId READ selectedThreadId NOTIFY selectedChanged)
    // While set, the first conversation opens whenever none is open and the list has one.
    Q_PROPERTY(bool autoSelect READ autoSelect WRITE setAutoSelect NOTIFY autoSelectChanged)
    // "list", "noResults", "empty" or "permission": what the list pane shows.
    Q_PROPERTY(QString listState READ listState NOTIFY listStateChanged)
    // The open conversation takes replies (emergency alerts do not).
    Q_PROPERTY(bool canReply READ canReply NOTIFY selectedChanged)

public:
    static constexpr std::chrono::milliseconds defaultReloadDelay{800};

    explicit MessagesController(QObject *parent = nullptr);

    BridgeManager *bridge() const { return m_bridge; }
    void setBridge(BridgeManager *bridge);
    ConversationListModel *conversations() { return &m_conversations; }
    ThreadModel *thread() { return &m_thread; }
    QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    std::optional<SmsConversation> selected() const { return m_selected; }
    QVariantMap selectedValue() const;
    QString selectedThreadId() const { return m_selected ? m_selected->threadId : QString(); }
    bool autoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool on);
    QString listState() const;
    bool canReply() const;
    // Tests wait less than a user would before the thread is reloaded after a send.
    void setReloadDelay(std::chrono::milliseconds delay) { m_reloadDelay = delay; }

    // Opens the row of the (searched) list.
    Q_INVOKABLE void openConversation(int row);
    // Opens the first conversation while none is open.
    Q_INVOKABLE void selectFirstIfNone();
    Q_INVOKABLE void refreshPermissions();
    Q_INVOKABLE void openCompanionApp();
    Q_INVOKABLE void sendFromThread() { send(); }
    // Asks where to save, then writes every conversation's messages as CSV.
    Q_INVOKABLE void exportCSV() { exportAll(); }

    QCoro::Task<> send();
    // After a send from the new-message sheet: the conversation with exactly this address.
    QCoro::Task<> openSentThread(QString address);
    QCoro::Task<> exportAll();

signals:
    void bridgeChanged();
    void draftChanged();
    void selectedChanged();
    void listStateChanged();
    void autoSelectChanged();
    // The open thread's rows changed (animated) or another thread was opened (at once): the
    // newest message shows.
    void threadUpdated(bool animated);
    // A send finished (tests wait for it).
    void sendFinished(bool ok);

private:
    void select(const SmsConversation &conversation);
    void phoneChanged();
    void threadRowsChanged();

    QPointer<BridgeManager> m_bridge;
    ConversationListModel m_conversations;
    ThreadModel m_thread;
    QString m_draft;
    std::optional<SmsConversation> m_selected;
    QString m_shownThreadId;  // the thread whose messages the thread model shows
    bool m_autoSelect = false;
    QString m_serial;
    std::chrono::milliseconds m_reloadDelay = defaultReloadDelay;
};
