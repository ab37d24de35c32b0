/*
 * Handles contacts, installed apps, file pushes and the end of ringing. Contacts and the app list
 * travel over request(), while launching, uninstalling and file pushes go through adb and need
 * m_currentSerial. After a confirmed change the cached list is brought in line: saving reloads the
 * contacts, whereas deleting a contact or uninstalling an app removes the entry locally. Cached
 * lists are replaced through their setters, not edited in place.
 */
#include "adb/ADBManager.h"
#include "adb/PhoneDownloadPush.h"
#include "bridge/BridgeManager.h"
#include "bridge/PayloadReader.h"
#include "bridge/PhoneCommands.h"
#include "ui/KoreanParticles.h"

using namespace PayloadReader;

QCoro::Task<> BridgeManager::stopRinging()
{
    // Cleared before the request, whose result is ignored, so the flag drops even when the phone
    // cannot be reached.
    setRinging(false);
    co_await request(QStringLiteral("device.ring.stop"));
}

QCoro::Task<bool> BridgeManager::pushFileToPhone(QUrl file)
{
    const QString local = file.toLocalFile();
    // toLocalFile() is empty for a URL that is not a local file, such as an http one, so those are
    // refused here.
    if (!m_currentSerial || local.isEmpty())
        co_return false;
    co_return co_await PhoneDownloadPush::push(m_adb, *m_currentSerial, local);
}

// A failed request and a search without matches both give an empty list; the caller cannot tell
// them apart. The cached contacts are not touched.
QCoro::Task<QList<Contact>> BridgeManager::searchContacts(QString query)
{
    const QJsonObject payload{{QStringLiteral("query"), query}};
    const auto reply = co_await request(QStringLiteral("contacts.search"), payload);
    if (!reply)
        co_return {};
    const auto objects = objectList(*reply, QStringLiteral("contacts"));
    co_return objects ? decodeList(*objects, Contact::decode) : QList<Contact>();
}

QCoro::Task<> BridgeManager::loadAllContacts()
{
    QPointer<BridgeManager> self(this);
    const auto reply = co_await request(QStringLiteral("contacts.all"));
    if (!self || !reply)
        co_return;
    if (const auto objects = objectList(*reply, QStringLiteral("contacts")))
        setPhoneContacts(decodeList(*objects, PhoneContact::decode));
}

QCoro::Task<std::optional<ContactDetail>> BridgeManager::contactDetail(QString id)
{
    const QJsonObject payload{{QStringLiteral("id"), id}};
    const auto reply = co_await request(QStringLiteral("contacts.detail"), payload);
    if (!reply)
        co_return std::nullopt;
    co_return ContactDetail::decode(*reply);
}

QCoro::Task<bool> BridgeManager::saveContact(ContactDetail detail)
{
    QPointer<BridgeManager> self(this);
    QJsonObject payload = detail.payload();
    // An empty id marks a new contact: "" goes to contacts.add without an id, while "42" goes to
    // contacts.update with "id": "42".
    const bool isNew = detail.id.isEmpty();
    if (!isNew)
        payload.insert(QStringLiteral("id"), detail.id);
    const auto reply = co_await request(isNew ? QStringLiteral("contacts.add") : QStringLiteral("contacts.update"),
                                        payload);
    if (!self || !(reply && saysOk(*reply)))
        co_return false;
    // Reloads the whole list instead of patching it. The result is true even if this reload fails,
    // because the phone has already confirmed the save; the old list then stays.
    co_await loadAllContacts();
    co_return true;
}

QCoro::Task<bool> BridgeManager::deleteContact(QString id)
{
    QPointer<BridgeManager> self(this);
    const QJsonObject payload{{QStringLiteral("id"), id}};
    const auto reply = co_await request(QStringLiteral("contacts.delete"), payload);
    if (!self || !(reply && saysOk(*reply)))
        co_return false;
    // Copied after the await, not before: a list that was replaced while the phone answered would
    // otherwise be overwritten with stale entries.
    QList<PhoneContact> contacts = m_phoneContacts;
    contacts.removeIf([&](const PhoneContact &contact) { return contact.id == id; });
    setPhoneContacts(std::move(contacts));
    co_return true;
}

QCoro::Task<> BridgeManager::refreshApps()
{
    QPointer<BridgeManager> self(this);
    const auto reply = co_await request(QStringLiteral("apps.list"));
    // An empty object is treated like a failure and keeps the current apps.
    if (!self || !reply || reply->isEmpty())
        co_return;
    const auto objects = objectList(*reply, QStringLiteral("apps"));
    if (!objects)
        co_return;
    QList<InstalledApp> apps = decodeList(*objects, InstalledApp::decode);
    // Icons the phone pushed on their own win over those of the list.
    for (InstalledApp &app : apps) {
        // onAppIcons also stores icons for packages not in the list yet, so one that arrives early
        // is applied here. Entries are not removed, which lets later refreshes use them again.
        if (const auto icon = m_pendingAppIcons.constFind(app.package); icon != m_pendingAppIcons.constEnd())
            app.icon = *icon;
    }
    setInstalledApps(std::move(apps));
}

QCoro::Task<bool> BridgeManager::launchApp(QString package)
{
    // Empty without a current serial or when PhoneCommands yields no arguments; in both cases adb
    // is not run.
    const auto arguments = m_currentSerial ? PhoneCommands::launchApp(*m_currentSerial, package) : std::nullopt;
    if (!arguments)
        co_return false;
    const auto result = co_await m_adb.run(*arguments);
    co_return result && result->exitCode == 0;
}

QCoro::Task<bool> BridgeManager::uninstallApp(QString package)
{
    QPointer<BridgeManager> self(this);
    const auto arguments = m_currentSerial ? PhoneCommands::uninstallApp(*m_currentSerial, package) : std::nullopt;
    if (!arguments)
        co_return false;
    const auto result = co_await m_adb.run(*arguments);
    // pm's exit code says nothing reliable; its output does.
    if (!self || !result || !result->stdoutText.contains(QLatin1String("Success")))
        co_return false;
    // Taken after the await for the same reason as in deleteContact, so icons or apps that arrived
    // during the uninstall are kept.
    QList<InstalledApp> apps = m_installedApps;
    apps.removeIf([&](const InstalledApp &app) { return app.package == package; });
    setInstalledApps(std::move(apps));
    co_return true;
}

QCoro::Task<> BridgeManager::openAppOnPhone(InstalledApp app)
{
    QPointer<BridgeManager> self(this);
    const bool opened = co_await launchApp(app.package);
    if (!self)
        co_return;
    showToast(opened ? openedOnPhoneText(app.label) : tr("앱을 열지 못했어요"));
}

QString BridgeManager::openedOnPhoneText(const QString &appName)
{
    // Korean takes 을 after a final consonant and 를 after a vowel, so the template names both and
    // the particle depends on the app name. openNotificationOnPhone uses this text too.
    return KoreanParticles::filledIn(tr("휴대폰에서 ‘%1’을(를) 열었어요"), appName);
}
