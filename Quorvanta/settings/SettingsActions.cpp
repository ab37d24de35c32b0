/*
 * Connects a settings screen to the stored defaults, the login item, the app language and the
 * notifier. Simple options are read and written at once through m_defaults, while choosing a
 * folder waits for the dialog's answer. The two notification actions run as coroutines and report
 * by signal; an authorization check also carries the id its caller received, so that answers can
 * be told apart.
 */
#include "settings/SettingsActions.h"

#include "platform/SettingsPrograms.h"
#include "platform/UserDefaults.h"
#include "platform/language/AppLanguage.h"
#include "platform/loginitem/LoginItem.h"
#include "platform/notifier/SystemNotifier.h"
#include "settings/AppVersion.h"
#include "settings/FileChooser.h"
#include "settings/SettingsKeys.h"

#include <QPointer>
#include <QTimer>

namespace {

// One check shared by all instances; while it is empty, the system notifier is asked instead.
SettingsActions::AuthorizationCheck &authorizationCheck()
{
    static SettingsActions::AuthorizationCheck check;
    return check;
}

} // namespace

SettingsActions::SettingsActions(QObject *parent)
    : QObject(parent)
    , m_defaults(UserDefaults::standard())
{
}

void SettingsActions::setAuthorizationCheck(AuthorizationCheck check)
{
    authorizationCheck() = std::move(check);
}

bool SettingsActions::readBool(const QString &key) const
{
    return SettingsKeys::readBool(m_defaults, key);
}

void SettingsActions::writeBool(const QString &key, bool value)
{
    // A key that is not a known boolean option is dropped without an error.
    if (SettingsKeys::isBoolOption(key))
        m_defaults.set(key, value);
}

QString SettingsActions::galleryFolderName() const
{
    return SettingsKeys::galleryFolderName(m_defaults);
}

QString SettingsActions::chooseGalleryFolder()
{
    const QString chosen = m_defaults.stringValue(QString::fromLatin1(SettingsKeys::galleryFolder));
    const auto folder =
        FileChooser::chooseFolder({}, tr("이 폴더 사용"), chosen.isEmpty() ? FileChooser::downloadsFolder() : chosen);
    // A cancel leaves the stored folder as it was; the empty result tells the caller that nothing
    // changed.
    if (!folder)
        return {};
    m_defaults.set(QString::fromLatin1(SettingsKeys::galleryFolder), *folder);
    return galleryFolderName();
}

bool SettingsActions::loginItemEnabled() const
{
    return LoginItem::isEnabled();
}

bool SettingsActions::changeLoginItem(bool enabled)
{
    if (setLoginItem(enabled))
        return enabled;
    // After a failed change the state is read back, so the caller gets what holds rather than what
    // it asked for.
    return LoginItem::isEnabled();
}

QStringList SettingsActions::languageNames() const
{
    // Positions must match AppLanguage::allCases(), since the other language methods use an index
    // into that list.
    return {tr("시스템 기본"), QStringLiteral("한국어"), QStringLiteral("English"), QStringLiteral("日本語"),
            QStringLiteral("简体中文")};
}

int SettingsActions::currentLanguage() const
{
    return AppLanguage::allCases().indexOf(AppLanguage::current());
}

void SettingsActions::chooseLanguage(int index)
{
    const auto cases = AppLanguage::allCases();
    // Choosing the current language again does nothing, nor does an index outside the list, such
    // as the -1 indexOf() gives for no match.
    if (index < 0 || index >= cases.size() || cases.at(index) == AppLanguage::current())
        return;
    AppLanguage::apply(cases.at(index));
}

QString SettingsActions::versionText() const
{
    return AppVersion::current();
}

void SettingsActions::sendTestNotification()
{
    runTestNotification();
}

QCoro::Task<> SettingsActions::runTestNotification()
{
    // This object may be destroyed while the coroutine is suspended, so after the wait it is
    // reached only through the guarded pointer.
    QPointer<SettingsActions> self(this);
    const bool shown = co_await SystemNotifier::shared().sendTestNotification();
    if (self)
        emit self->testNotificationFinished(shown);
}

QString SettingsActions::openNotificationSettings()
{
    return SettingsPrograms::openNotificationSettings();
}

int SettingsActions::checkNotificationAuthorization()
{
    const int check = ++m_lastCheck;
    // Started once the caller holds the id: an answer ready at once would otherwise come first.
    QTimer::singleShot(0, this, [this, check] { runAuthorizationCheck(check); });
    return check;
}

QCoro::Task<> SettingsActions::runAuthorizationCheck(int check)
{
    QPointer<SettingsActions> self(this);
    // The replacement is looked up when the timer fires, not when the id was handed out.
    const bool authorized = authorizationCheck() ? co_await authorizationCheck()()
                                                 : co_await SystemNotifier::shared().isAuthorized();
    if (self)
        emit self->notificationAuthorizationChecked(check, authorized);
}
