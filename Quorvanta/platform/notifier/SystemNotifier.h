#pragma once

#include "platform/notifier/BridgeNotification.h"
#include "platform/notifier/DesktopNotifications.h"

#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>

// The application's one gateway to desktop notifications: forwarded phone notifications,
// one-time codes, calls, clipboard images, alerts, imported photos and the test notification,
// and the answers to them (replies, asking for a code's copy, opening the photo folder).
class SystemNotifier : public QObject
{
    Q_OBJECT

public:
    using ReplyHandler = std::function<void(const QString &key, const QString &text)>;

    explicit SystemNotifier(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    static SystemNotifier &shared();
    static bool forwardingEnabled();
    // $XDG_CACHE_HOME/quorvanta/notification-icons, private to the user.
    static QString defaultIconDir();

    // Learns which answers the notification server offers. Called once before any post.
    void setUp();
    void setOnReply(ReplyHandler handler) { m_onReply = std::move(handler); }

    void postPhoneNotification(const BridgeNotification &notification);
    // copied: the code is on the clipboard already; else the notification says it is not, and
    // its copy button asks for it.
    void postOneTimeCode(const QString &code, const QString &source, bool copied);
    void postIncomingCall(const QString &text);
    void postClipboardImageCopied();
    void post(const QString &title, const QString &body, const QString &identifier);
    void postPhotosImported(int count, const QString &folder);
    // True once the notification server took it.
    QCoro::Task<bool> sendTestNotification();
    QCoro::Task<bool> isAuthorized();

    // The text typed in the reply window for a forwarded notification.
    Q_INVOKABLE void sendReply(const QString &key, const QString &text);

    QString iconDir() const { return m_iconDir; }
    void setIconDir(const QString &folder) { m_iconDir = folder; }

signals:
    // The server has no inline reply: the application asks for the text in a window.
    void replyRequested(const QString &key, const QString &title);
    // Set-up finished and the server's capabilities are known.
    void ready();
    // The copy button of a one-time code's notification was pressed.
    void oneTimeCodeCopyRequested(const QString &code);

private:
    struct Content
    {
        QString identifier;
        QString title;
        QString subtitle;
        QString body;
        QString category;
        bool silent = false;
        QHash<QString, QString> userInfo;
        QString imagePath;
    };

    QCoro::Task<> learnCapabilities();
    void show(const Content &content);
    DesktopNotification notificationOf(const Content &content) const;
    QStringList actionsFor(const QString &category) const;
    QString iconFileFor(const QString &package, const QImage &icon) const;
    void onActionInvoked(const QString &identifier, const QString &action);
    void onReplied(const QString &identifier, const QString &text);

    DesktopNotifications m_notifications;
    QStringList m_capabilities;
    QString m_iconDir;
    ReplyHandler m_onReply;
    QHash<QString, Content> m_shown;
    // Phone icons are decoded off the main thread, one at a time, so notifications keep their order.
    QThreadPool m_iconDecoder;
};
