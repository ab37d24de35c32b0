#pragma once

#include "settings/FileChoice.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class QWindow;

// The desktop's own file chooser through the XDG desktop portal (org.freedesktop.portal.FileChooser),
// asked directly rather than through Qt's portal theme: Qt 6.4's theme gives the portal no starting
// folder unless it saves, so choosing a folder would open on the desktop's "Recent" list.
class PortalFileChooser : public QObject
{
    Q_OBJECT

public:
    // Whether a portal answers with its file chooser's version within `deadlineMs` (the wait runs
    // the event loop).
    static bool answers(int deadlineMs = 3000);

    // Shows the portal's dialog over `owner` and waits for the user's answer, running the event
    // loop meanwhile: the chosen paths, none when cancelled or when the portal went away; nothing
    // when the portal refused the question.
    static std::optional<QStringList> ask(const FileChoice::Question &question, QWindow *owner);

private slots:
    void onResponse(uint response, const QVariantMap &results);

signals:
    void answered();

private:
    explicit PortalFileChooser(QDBusConnection bus);

    void listenOn(const QString &requestPath);
    // The chosen paths; none when cancelled or when the portal went away.
    QStringList waitForAnswer();

    QDBusConnection m_bus;
    QStringList m_listenedPaths;
    bool m_answered = false;
    QStringList m_chosenPaths;
};
