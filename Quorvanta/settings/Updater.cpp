/*
 * Fetches the update feed over HTTPS, has UpdateFeed verify and compare it, and reports the
 * outcome through signals. The timer and checkForUpdates both lead to check, which reads the
 * settings, awaits fetch and then emits. m_checking admits one check at a time and feeds
 * canCheckForUpdates. The timer is single-shot, so the daily rhythm lasts only because check arms
 * it again.
 */
#include "settings/Updater.h"

#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsKeys.h"

#include <QDesktopServices>
#include <QNetworkReply>
#include <QPointer>

#include <qcoro/qcoronetworkreply.h>


Updater::Updater(UserDefaults &defaults, QString version, QString build, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_version(std::move(version))
    , m_build(std::move(build))
{
    m_daily.setSingleShot(true);
    connect(&m_daily, &QTimer::timeout, this, [this] { check(false); });
    connect(&m_defaults, &UserDefaults::valueChanged, this, [this](const QString &key) {
        if (key == QLatin1StringView(SettingsKeys::updateFeedUrl) || key == QLatin1StringView(SettingsKeys::updatePublicKey))
            emit canCheckForUpdatesChanged();
    });
}

void Updater::start(std::chrono::milliseconds firstCheck)
{
    m_daily.start(firstCheck);
}

bool Updater::isConfigured() const
{
    return feedUrl().isValid() && !publicKey().isEmpty();
}

bool Updater::canCheckForUpdates() const
{
    return !m_checking && isConfigured();
}

void Updater::checkForUpdates()
{
    if (canCheckForUpdates())
        check(true);
}

void Updater::openReleasePage(const QUrl &page)
{
    if (page.scheme() == QLatin1StringView("https"))
        QDesktopServices::openUrl(page);
}

// An address that fails the test gives an empty QUrl, which isConfigured and check both take as no
// feed.
QUrl Updater::feedUrl() const
{
    const QUrl url(m_defaults.stringValue(QString::fromLatin1(SettingsKeys::updateFeedUrl),
                                          QStringLiteral(QUORVANTA_UPDATE_FEED)),
                   QUrl::StrictMode);
    // Only HTTPS: what the feed says decides which page the user is sent to.
    if (!url.isValid() || url.scheme() != QLatin1StringView("https") || url.host().isEmpty())
        return {};
    return url;
}

QByteArray Updater::publicKey() const
{
    const QString text = m_defaults.stringValue(QString::fromLatin1(SettingsKeys::updatePublicKey),
                                                QStringLiteral(QUORVANTA_UPDATE_PUBLIC_KEY));
    // Text that is not strict base64 counts as no key at all.
    const auto key = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return key ? *key : QByteArray();
}

void Updater::setChecking(bool checking)
{
    if (checking == m_checking)
        return;
    m_checking = checking;
    emit canCheckForUpdatesChanged();
}

QCoro::Task<> Updater::check(bool userInitiated)
{
    // Address and key are read together before the wait, so a settings change during the fetch
    // cannot pair this feed with another key.
    const QUrl feed = feedUrl();
    const QByteArray key = publicKey();
    // The timer needs no arming here, because the running check arms it once its fetch ends.
    if (m_checking)
        co_return;
    if (!feed.isValid() || key.isEmpty()) {
        // A feed configured later is checked at the next turn.
        m_daily.start(checkInterval);
        co_return;
    }
    setChecking(true);
    // The object may be destroyed during the wait, so no member may be touched afterwards until
    // this pointer has been tested.
    QPointer<Updater> self(this);
    const auto body = co_await fetch(feed);
    if (!self)
        co_return;
    // Cleared before an outcome is emitted, so a handler of that signal can already start another
    // check.
    setChecking(false);
    // This also postpones a pending automatic check: one due in 2 hours moves to 24 hours after a
    // manual check.
    m_daily.start(checkInterval);

    if (!body) {
        qCWarning(Log::app()).noquote() << "update check failed:" << body.error();
        if (userInitiated)
            emit checkFailed(tr("업데이트 정보를 받지 못했어요."));
    } else if (const auto release = UpdateFeed::read(*body, key); !release) {
        const bool badSignature = release.error() == UpdateFeed::Fault::BadSignature;
        qCWarning(Log::app()) << "update feed rejected:" << (badSignature ? "bad signature" : "malformed");
        if (userInitiated)
            emit checkFailed(badSignature ? tr("업데이트 정보의 서명을 확인할 수 없어요.")
                                          : tr("업데이트 정보를 읽을 수 없어요."));
    } else if (UpdateFeed::isNewer(*release, m_version, m_build)) {
        emit updateAvailable(release->version, release->page, userInitiated);
    } else if (userInitiated) {
        emit upToDate(m_version);
    }
    // Comes after automatic checks too, whether the fetch succeeded or not.
    emit checkFinished();
}

QCoro::Task<tl::expected<QByteArray, QString>> Updater::fetch(const QUrl &feed)
{
    QNetworkRequest request(feed);
    // Limits a stall rather than the whole download: 15 s becomes 15000 ms without any bytes
    // transferred.
    request.setTransferTimeout(int(std::chrono::milliseconds(fetchTimeout).count()));
    // Redirects are followed only within the scheme, host and port of the request.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QPointer<QNetworkReply> reply(m_network.get(request));
    co_await qCoro(reply.data()).waitForFinished();
    if (!reply)
        co_return tl::unexpected(QStringLiteral("cancelled"));
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        co_return tl::unexpected(reply->errorString());
    co_return reply->readAll();
}
