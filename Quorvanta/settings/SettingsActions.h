#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>

class UserDefaults;

// What the settings screens call: they own no model, so every row reads its key when the screen
// is made and writes it when the user changes it, or calls one operation here. Main thread.
class SettingsActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

public:
    using AuthorizationCheck = std::function<QCoro::Task<bool>()>;

    explicit SettingsActions(QObject *parent = nullptr);

    // Replaces the desktop notification server's answer (tests); empty puts the real one back.
    static void setAuthorizationCheck(AuthorizationCheck check);

    Q_INVOKABLE bool readBool(const QString &key) const;
    // Stores a Bool option; other keys are refused.
    Q_INVOKABLE void writeBool(const QString &key, bool value);
    Q_INVOKABLE QString galleryFolderName() const;
    // Asks for a folder and stores its path; answers the new shown name, or "" when cancelled.
    Q_INVOKABLE QString chooseGalleryFolder();

    Q_INVOKABLE bool loginItemEnabled() const;
    // The login item's state after trying to make it `enabled`.
    Q_INVOKABLE bool changeLoginItem(bool enabled);

    QStringList languageNames() const;
    Q_INVOKABLE int currentLanguage() const;
    // Stores the language at `index` and relaunches, unless it is the one already stored.
    Q_INVOKABLE void chooseLanguage(int index);

    QString versionText() const;

    // Its outcome arrives as testNotificationFinished.
    Q_INVOKABLE void sendTestNotification();
    // Empty once the settings page opened; else what to tell the user.
    Q_INVOKABLE QString openNotificationSettings();
    // Starts a check; its answer arrives as notificationAuthorizationChecked with the returned id.
    Q_INVOKABLE int checkNotificationAuthorization();

signals:
    void notificationAuthorizationChecked(int check, bool authorized);
    // shown: the desktop's notification server took the test notification.
    void testNotificationFinished(bool shown);

private:
    QCoro::Task<> runAuthorizationCheck(int check);
    QCoro::Task<> runTestNotification();

    UserDefaults &m_defaults;
    int m_lastCheck = 0;
};
