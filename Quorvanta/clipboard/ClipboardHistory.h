#pragma once

#include "clipboard/ClipboardHistoryEntry.h"
#include "platform/RecordListModel.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

class Pasteboard;
class QJSEngine;
class QQmlEngine;
class UserDefaults;

// The last texts copied on the desktop, newest first, kept in memory for this run only.
// One per process; main thread only. Once started it looks at the clipboard every 0.8 s.
class ClipboardHistory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Rows: id, text, title (the card's one-line text).
    Q_PROPERTY(RecordListModel *entries READ entryModel CONSTANT)

public:
    static constexpr qsizetype maxEntries = 20;

    explicit ClipboardHistory(UserDefaults &defaults, Pasteboard &pasteboard, QObject *parent = nullptr);

    static ClipboardHistory &shared();
    static ClipboardHistory *create(QQmlEngine *, QJSEngine *);

    // "clipboardHistory": on unless it holds false.
    bool isEnabled() const;
    // Starts watching once, unless switched off; what the clipboard holds now is never recorded.
    void start();
    bool isRunning() const { return m_watching; }

    // One look at the clipboard; records a new plain text.
    void recordChange();
    void add(const QString &text);
    // Puts the text back on the clipboard without recording it again.
    QCoro::Task<> copy(ClipboardHistoryEntry entry);
    Q_INVOKABLE void copy(const QString &id);
    Q_INVOKABLE void clear();

    const QList<ClipboardHistoryEntry> &entries() const { return m_entries; }
    std::optional<ClipboardHistoryEntry> entry(const QString &id) const;
    RecordListModel *entryModel() { return &m_entryModel; }

signals:
    void entriesChanged();

private:
    void setEntries(QList<ClipboardHistoryEntry> entries);

    UserDefaults &m_defaults;
    Pasteboard &m_pasteboard;
    QList<ClipboardHistoryEntry> m_entries;
    int m_changeCount = 0;
    bool m_watching = false;
    RecordListModel m_entryModel{{"id", "text", "title"}};
};
