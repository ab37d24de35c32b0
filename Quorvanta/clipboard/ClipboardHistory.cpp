/*
 * Turns clipboard change signals into a bounded, newest-first list of texts and mirrors it into a
 * row model for QML. start() notes the current change count and connects the signal;
 * recordChange() compares counts, drops secrets and blank texts, and hands the trimmed rest to
 * add(). The list is replaced only in setEntries(), which keeps list and model in step.
 */
#include "clipboard/ClipboardHistory.h"

#include "clipboard/ClipboardHistoryTitle.h"
#include "clipboard/Pasteboard.h"
#include "platform/UserDefaults.h"

#include <QPointer>
#include <QQmlEngine>

ClipboardHistory::ClipboardHistory(UserDefaults &defaults, Pasteboard &pasteboard, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_pasteboard(pasteboard)
    , m_changeCount(pasteboard.changeCount())
{
}

ClipboardHistory &ClipboardHistory::shared()
{
    static ClipboardHistory history(UserDefaults::standard(), Pasteboard::general());
    return history;
}

ClipboardHistory *ClipboardHistory::create(QQmlEngine *, QJSEngine *)
{
    ClipboardHistory *history = &shared();
    // The object is a function-local static, so the QML engine must not take ownership and delete
    // it.
    QQmlEngine::setObjectOwnership(history, QQmlEngine::CppOwnership);
    return history;
}

bool ClipboardHistory::isEnabled() const
{
    return m_defaults.onUnlessTurnedOff(QStringLiteral("clipboardHistory"));
}

void ClipboardHistory::start()
{
    if (!isEnabled() || m_watching)
        return;
    m_watching = true;
    m_changeCount = m_pasteboard.changeCount();
    // Queued: our own copy() has taken its count by then and is not recorded again.
    connect(&m_pasteboard, &Pasteboard::changed, this, &ClipboardHistory::recordChange, Qt::QueuedConnection);
}

void ClipboardHistory::recordChange()
{
    const int count = m_pasteboard.changeCount();
    if (count == m_changeCount)
        return;
    // Taken before the filters below, so a skipped secret or blank copy is not examined again
    // under the same count.
    m_changeCount = count;
    // A password manager's secret or a one-time code stays out of the history.
    if (m_pasteboard.holdsSecret())
        return;
    const auto text = m_pasteboard.plainText();
    if (!text)
        return;
    const QString trimmed = text->trimmed();
    if (!trimmed.isEmpty())
        add(trimmed);
}

void ClipboardHistory::add(const QString &text)
{
    if (!m_entries.isEmpty() && m_entries.first().text == text)
        return;
    QList<ClipboardHistoryEntry> entries = m_entries;
    // Dropping the older copy keeps each text in the list once: copying A, B, A leaves A, B, with
    // a new id and date for A.
    entries.removeIf([&](const ClipboardHistoryEntry &entry) { return entry.text == text; });
    entries.prepend({QUuid::createUuid(), text, QDateTime::currentDateTime()});
    if (entries.size() > maxEntries)
        entries.resize(maxEntries);
    setEntries(std::move(entries));
}

QCoro::Task<> ClipboardHistory::copy(ClipboardHistoryEntry entry)
{
    // The write is awaited, and the history may be destroyed meanwhile. A refused write leaves the
    // count alone, since nothing of ours landed.
    QPointer<ClipboardHistory> self(this);
    if (co_await m_pasteboard.setPlainText(entry.text) && self)
        m_changeCount = m_pasteboard.changeCount();
}

void ClipboardHistory::copy(const QString &id)
{
    if (const auto found = entry(id))
        copy(*found);
}

void ClipboardHistory::clear()
{
    setEntries({});
}

std::optional<ClipboardHistoryEntry> ClipboardHistory::entry(const QString &id) const
{
    for (const auto &entry : m_entries) {
        if (entry.id.toString(QUuid::WithoutBraces) == id)
            return entry;
    }
    return std::nullopt;
}

void ClipboardHistory::setEntries(QList<ClipboardHistoryEntry> entries)
{
    // An equal list emits nothing, so clearing an empty history does not reset the rows.
    if (entries == m_entries)
        return;
    m_entries = std::move(entries);
    QList<QVariantMap> rows;
    for (const auto &entry : m_entries) {
        rows.append({{QStringLiteral("id"), entry.id.toString(QUuid::WithoutBraces)},
                     {QStringLiteral("text"), entry.text},
                     {QStringLiteral("title"), ClipboardHistoryTitle::forCard(entry.text)}});
    }
    m_entryModel.setRows(std::move(rows));
    emit entriesChanged();
}
