/*
 * Runs the messages screen: the open conversation, the reply draft, the list state and the export.
 * Bridge changes arrive partly through the conversation and thread models, whose countChanged
 * signals refresh the list state, may open a first conversation and report new thread rows.
 * Opening a conversation goes through select(), which stores a copy and has the bridge load its
 * messages. The coroutines hold guarded pointers to the controller and the bridge and test them
 * after a wait before using them again.
 */
#include "messages/MessagesController.h"

#include "bridge/BridgeExports.h"
#include "bridge/BridgeManager.h"
#include "calls/TextFileExport.h"
#include "messages/ConversationText.h"
#include "settings/FileChooser.h"
#include "ui/TextHelpers.h"

#include <QCoro/QCoroTimer>

MessagesController::MessagesController(QObject *parent) : QObject(parent)
{
    connect(&m_conversations, &ConversationListModel::countChanged, this, &MessagesController::listStateChanged);
    // The list often arrives after autoSelect was switched on, so the selection is tried again
    // whenever the list is rebuilt.
    connect(&m_conversations, &ConversationListModel::countChanged, this, [this] {
        if (m_autoSelect)
            selectFirstIfNone();
    });
    // The thread model tells every change of its rows, a reset included, with one countChanged.
    connect(&m_thread, &ThreadModel::countChanged, this, &MessagesController::threadRowsChanged);
    // A new selection counts as a jump, not as a change within the same thread, hence false.
    connect(this, &MessagesController::selectedChanged, this, [this] { emit threadUpdated(false); });
}

void MessagesController::setBridge(BridgeManager *bridge)
{
    if (bridge == m_bridge)
        return;
    if (m_bridge)
        disconnect(m_bridge, nullptr, this, nullptr);
    m_bridge = bridge;
    if (m_bridge) {
        connect(m_bridge, &BridgeManager::permissionsChanged, this, &MessagesController::listStateChanged);
        connect(m_bridge, &BridgeManager::currentSerialChanged, this, &MessagesController::phoneChanged);
        m_serial = m_bridge->currentSerial().value_or(QString());
    }
    // m_bridge must be set by now: this call rebuilds the list and emits countChanged at once,
    // which may run select() and load messages through m_bridge.
    m_conversations.setBridge(bridge);
    m_thread.setBridge(bridge);
    emit bridgeChanged();
    emit listStateChanged();
}

void MessagesController::setAutoSelect(bool on)
{
    if (on == m_autoSelect)
        return;
    m_autoSelect = on;
    emit autoSelectChanged();
    if (on)
        selectFirstIfNone();
}

void MessagesController::setDraft(const QString &draft)
{
    if (draft == m_draft)
        return;
    m_draft = draft;
    emit draftChanged();
}

QVariantMap MessagesController::selectedValue() const
{
    if (!m_selected)
        return {};
    const auto badge = TextHelpers::emergencyAlertBadge(m_selected->address);
    return {{QStringLiteral("threadId"), m_selected->threadId},
            {QStringLiteral("address"), m_selected->address},
            {QStringLiteral("displayName"), ConversationText::displayName(*m_selected)},
            {QStringLiteral("hasName"), m_selected->name.has_value()},
            {QStringLiteral("formattedNumber"), TextHelpers::formatPhoneNumber(m_selected->address)},
            {QStringLiteral("badgeLabel"), badge ? badge->label : QString()},
            {QStringLiteral("badgeColor"), badge ? badge->colorToken : QString()}};
}

// Tested from the most to the least content. With 12 conversations and none matching the search
// the state is "noResults"; only with no conversations at all does the SMS permission decide
// between "empty" and "permission".
QString MessagesController::listState() const
{
    if (m_conversations.count() > 0)
        return QStringLiteral("list");
    if (m_conversations.sourceCount() > 0)
        return QStringLiteral("noResults");
    return m_bridge && m_bridge->permissions().sms ? QStringLiteral("empty") : QStringLiteral("permission");
}

// Emergency-alert senders get a badge and cannot be answered, so this is false for them and when
// nothing is selected.
bool MessagesController::canReply() const
{
    return m_selected && !TextHelpers::emergencyAlertBadge(m_selected->address);
}

// Keeps a copy, so the selection survives a rebuild of the list it came from. selectedChanged goes
// out before the load, so listeners know the conversation before its rows come.
void MessagesController::select(const SmsConversation &conversation)
{
    m_selected = conversation;
    emit selectedChanged();
    if (m_bridge)
        m_bridge->loadMessages(conversation.threadId);
}

void MessagesController::threadRowsChanged()
{
    // The first rows of a newly opened thread arrive after it was selected: they show at once, as
    // a slide from the top of a long thread would lay out every row on its way.
    const QString threadId = m_bridge ? m_bridge->currentThreadId() : QString();
    // If thread "7" is shown and "9" is loaded, its first rows report false; later rows of "9"
    // report true, since m_shownThreadId has moved on.
    const bool sameThread = threadId == m_shownThreadId;
    m_shownThreadId = threadId;
    emit threadUpdated(sameThread);
}

void MessagesController::phoneChanged()
{
    const QString serial = m_bridge->currentSerial().value_or(QString());
    // An empty serial means no current phone and leaves m_serial as it was. A, none, A therefore
    // keeps the selection, while A, none, B still counts as another phone and clears it.
    const bool otherPhone = !m_serial.isEmpty() && !serial.isEmpty() && serial != m_serial;
    if (!serial.isEmpty())
        m_serial = serial;
    // A conversation of the phone before must not be answered through the next one; the next
    // phone's list opens its own first conversation when it comes.
    if (otherPhone && m_selected) {
        m_selected.reset();
        emit selectedChanged();
    }
}

void MessagesController::openConversation(int row)
{
    // The row comes from the view and refers to the filtered list, so it is checked against that
    // list's count.
    if (row >= 0 && row < m_conversations.count())
        select(m_conversations.at(row));
}

// Takes the first conversation of the bridge, not of the filtered rows, so it may be one the
// search text hides. An existing selection is left alone.
void MessagesController::selectFirstIfNone()
{
    if (m_selected || !m_bridge || m_bridge->conversations().isEmpty())
        return;
    select(m_bridge->conversations().constFirst());
}

void MessagesController::refreshPermissions()
{
    if (m_bridge)
        m_bridge->refreshPermissions();
}

void MessagesController::openCompanionApp()
{
    if (m_bridge)
        m_bridge->openCompanionApp();
}

QCoro::Task<> MessagesController::send()
{
    QPointer<MessagesController> self(this);
    if (!m_selected || m_draft.isEmpty() || !m_bridge)
        co_return;
    // Copies, because the selection and the draft may change while the send is waiting.
    const SmsConversation conversation = *m_selected;
    const QString text = m_draft;
    // Cleared before the wait, so the field is free for the next text and a second call finds an
    // empty draft and stops.
    setDraft(QString());
    QPointer<BridgeManager> bridge = m_bridge;
    const bool ok = co_await bridge->sendSms(conversation.address, text);
    if (!self || !bridge)
        co_return;
    if (!ok) {
        bridge->showToast(tr("문자를 보내지 못했어요. 잠시 후 다시 시도해 주세요"));
        // The text comes back unless the user has begun another one meanwhile.
        if (m_draft.isEmpty())
            setDraft(text);
        emit sendFinished(false);
        co_return;
    }
    // Shows the sent text right away; after m_reloadDelay the thread is loaded again through the
    // bridge.
    bridge->appendLocalMessage(text);
    emit sendFinished(true);
    co_await QCoro::sleepFor(m_reloadDelay);
    if (self && bridge)
        co_await bridge->loadMessages(conversation.threadId);
}

// Refreshes the list first, as a message to a new number may have created its conversation only
// now. The address must match exactly; without a match the selection stays as it is.
QCoro::Task<> MessagesController::openSentThread(QString address)
{
    QPointer<MessagesController> self(this);
    if (!m_bridge)
        co_return;
    QPointer<BridgeManager> bridge = m_bridge;
    co_await bridge->refreshConversations();
    if (!self || !bridge)
        co_return;
    for (const SmsConversation &conversation : bridge->conversations()) {
        if (conversation.address == address) {
            select(conversation);
            co_return;
        }
    }
}

QCoro::Task<> MessagesController::exportAll()
{
    QPointer<MessagesController> self(this);
    if (!m_bridge)
        co_return;
    QPointer<BridgeManager> bridge = m_bridge;
    if (bridge->conversations().isEmpty())
        co_await bridge->refreshConversations();
    if (!self || !bridge)
        co_return;
    QHash<QString, QList<SmsMessage>> messagesByThread;
    // The loop waits inside its body, and the bridge may change its list meanwhile. Iterating over
    // this copy keeps the iterators valid.
    const QList<SmsConversation> conversations = bridge->conversations();
    for (const SmsConversation &conversation : conversations) {
        QList<SmsMessage> messages = co_await bridge->fetchMessages(conversation.threadId);
        if (!self || !bridge)
            co_return;
        messagesByThread.insert(conversation.threadId, std::move(messages));
    }
    const QString text = exportMessagesCSV(bridge->conversations(), messagesByThread);
    const auto path = FileChooser::chooseSaveFile(QStringLiteral("Quorvanta-messages.csv"), FileChooser::downloadsFolder());
    // The file dialog can stay open for long, so both pointers are tested again along with a
    // cancelled choice.
    if (!path || !self || !bridge)
        co_return;
    // An empty string means the file was written; otherwise the text is shown to the user.
    const QString failure = writeTextExport(*path, text);
    if (!failure.isEmpty())
        bridge->showToast(failure);
}
