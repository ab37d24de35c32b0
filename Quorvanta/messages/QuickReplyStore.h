#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class UserDefaults;

// The user's quick replies, kept under "quickReplies" in the user's settings; one per process,
// made on first use. Main thread only. Until the user changes the list it holds the built-in
// replies in the window's language, and nothing is stored: a stored list is the user's own text.
class QuickReplyStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList templates READ templates WRITE setTemplates NOTIFY templatesChanged)

public:
    static constexpr auto key = "quickReplies";
    // In the language of the installed translation.
    static QStringList builtInTemplates();

    explicit QuickReplyStore(UserDefaults &defaults, QObject *parent = nullptr);

    static QuickReplyStore &shared();
    static QuickReplyStore *create(QQmlEngine *, QJSEngine *);
    // Tests read and write a store of their own; the shared instance is made anew on next use.
    static void setStore(UserDefaults *defaults);

    QStringList templates() const { return m_templates; }
    // Stores every assignment; observers hear only of a change.
    void setTemplates(const QStringList &templates);
    // Appends the text trimmed, unless it is blank or already listed.
    Q_INVOKABLE void add(const QString &text);
    Q_INVOKABLE void remove(const QList<int> &offsets);

    // What picking a quick reply makes of the draft.
    Q_INVOKABLE static QString picked(const QString &draft, const QString &text);

signals:
    void templatesChanged();

private:
    void save();

    UserDefaults &m_defaults;
    QStringList m_templates;
};
