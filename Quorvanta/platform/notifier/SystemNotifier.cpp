/*
 * Builds the application's desktop notifications and routes the user's answers back to it. The
 * post functions fill a Content, and show() remembers it in m_shown under its identifier before
 * passing it to DesktopNotifications. When an action or a reply comes in, the remembered userInfo
 * tells which phone key, code or folder it concerns. The server's capabilities decide on text
 * escaping and on the kind of reply button; until setUp() has its answer, the list is empty and
 * the server is treated as having none.
 */
#include "platform/notifier/SystemNotifier.h"

#include "platform/PhonePicture.h"
#include "platform/UserDefaults.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <QtConcurrent>

namespace {

// Categories stay inside this class and select the buttons in actionsFor(). The action keys below
// go to the server and come back when a button is pressed.
const QString replyCategory = QStringLiteral("GL_REPLY");
const QString codeCategory = QStringLiteral("GL_OTP");
const QString plainCategory = QStringLiteral("GL_PLAIN");
const QString photosCategory = QStringLiteral("GL_PHOTOS");
const QString replyAction = QStringLiteral("GL_REPLY_ACTION");
const QString copyAction = QStringLiteral("GL_OTP_COPY");
// Serves both as the capability a server announces and as the key of the action that uses it.
const QString inlineReplyAction = QStringLiteral("inline-reply");

// Phone-supplied keys live in their own namespace so they never replace the app's own ones.
QString phoneIdentifier(const QString &key)
{
    return QStringLiteral("phone:") + key;
}

QString newUuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The permissions are set on each call, so a folder that already existed with wider access is
// narrowed too. The owner's execute bit is needed to reach files inside it.
bool makePrivateFolder(const QString &folder)
{
    return QDir().mkpath(folder)
           && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

SystemNotifier::SystemNotifier(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_notifications(std::move(bus))
    , m_iconDir(defaultIconDir())
{
    m_iconDecoder.setMaxThreadCount(1);
    connect(&m_notifications, &DesktopNotifications::actionInvoked, this, &SystemNotifier::onActionInvoked);
    connect(&m_notifications, &DesktopNotifications::replied, this, &SystemNotifier::onReplied);
    // Once closed, a notification's content is forgotten, and a late answer to it finds nothing.
    connect(&m_notifications, &DesktopNotifications::closed, this,
            [this](const QString &identifier) { m_shown.remove(identifier); });
}

SystemNotifier &SystemNotifier::shared()
{
    // Never deleted, so its destructor does not run among the static destructors, after the
    // application object is gone.
    static auto *notifier = new SystemNotifier();
    return *notifier;
}

QString SystemNotifier::defaultIconDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/quorvanta/notification-icons");
}

bool SystemNotifier::forwardingEnabled()
{
    return UserDefaults::standard().onUnlessTurnedOff(QStringLiteral("forwardNotifications"));
}

void SystemNotifier::setUp()
{
    learnCapabilities();
}

QCoro::Task<> SystemNotifier::learnCapabilities()
{
    QPointer<SystemNotifier> self(this);
    const QStringList capabilities = co_await m_notifications.capabilities();
    // The notifier may be gone by the time the server answers.
    if (!self)
        co_return;
    // A failed query arrives here as an empty list, so ready() is emitted in that case too.
    m_capabilities = capabilities;
    emit ready();
}

QCoro::Task<bool> SystemNotifier::isAuthorized()
{
    co_return co_await m_notifications.serverAnswers();
}

QStringList SystemNotifier::actionsFor(const QString &category) const
{
    if (category == replyCategory) {
        // With inline reply the typed text arrives in onReplied(). Otherwise the server reports
        // only the button press, and onActionInvoked() asks for a reply window.
        const QString key = m_capabilities.contains(inlineReplyAction) ? inlineReplyAction : replyAction;
        return {key, tr("답장")};
    }
    if (category == codeCategory)
        return {copyAction, tr("복사")};
    // "default" is the action of clicking the notification itself, so it needs no visible label.
    if (category == photosCategory)
        return {QStringLiteral("default"), QString()};
    return {};
}

void SystemNotifier::show(const Content &content)
{
    // Stored before sending, so the content is there when an answer comes. A repeated identifier
    // overwrites its entry, just as the new notification replaces the old one on screen.
    m_shown.insert(content.identifier, content);
    m_notifications.show(notificationOf(content));
}

DesktopNotification SystemNotifier::notificationOf(const Content &content) const
{
    // The server's interface has no subtitle field, so the subtitle becomes the first line of the
    // body.
    QString body = content.subtitle.isEmpty() ? content.body : content.subtitle + QLatin1Char('\n') + content.body;
    // A server with this capability reads the body as markup, where a plain less-than sign from a
    // phone message could start a tag. Other servers would show the escapes literally, so they get
    // the text unchanged.
    if (m_capabilities.contains(QStringLiteral("body-markup")))
        body = body.toHtmlEscaped();

    QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("dev.bremmarod.quorvanta")}};
    if (content.silent)
        hints.insert(QStringLiteral("suppress-sound"), true);
    if (!content.imagePath.isEmpty())
        hints.insert(QStringLiteral("image-path"), QUrl::fromLocalFile(content.imagePath).toString());
    if (content.category == replyCategory) {
        hints.insert(QStringLiteral("x-kde-reply-placeholder-text"), tr("메시지 입력"));
        hints.insert(QStringLiteral("x-kde-reply-submit-button-text"), tr("보내기"));
    }
    return {content.identifier, content.title, body, actionsFor(content.category), hints};
}

QString SystemNotifier::iconFileFor(const QString &package, const QImage &icon) const
{
    if (icon.isNull() || !makePrivateFolder(m_iconDir))
        return {};
    // The desktop's notification server reads the file: it gets the picture re-encoded within
    // the icon bounds, never the phone's bytes.
    const QByteArray digest = QCryptographicHash::hash(package.toUtf8(), QCryptographicHash::Sha256);
    // The package name comes from the phone. As a hex digest it always gives a valid file name of
    // fixed length, with no slashes in it.
    const QString file = QDir(m_iconDir).filePath(QString::fromLatin1(digest.toHex()) + QStringLiteral(".png"));
    // There is one file per package: the first icon saved stays in use for as long as the file
    // exists.
    if (QFile::exists(file))
        return file;
    if (!icon.save(file, "PNG")) {
        // A partly written file would otherwise be found by the check above and used the next
        // time.
        QFile::remove(file);
        return {};
    }
    return file;
}

// The content is prepared here, the icon is decoded on the pool's thread, and the continuation
// returns to this object's thread to save the icon and show the result. m_shown and the icon
// folder are therefore used on that thread alone.
void SystemNotifier::postPhoneNotification(const BridgeNotification &notification)
{
    if (!forwardingEnabled())
        return;
    const QString appName = notification.displayAppName();
    Content content;
    content.identifier = phoneIdentifier(notification.key);
    // Without a title the app name takes its place, and the subtitle stays empty so the name is
    // not shown twice.
    content.title = notification.title.isEmpty() ? appName : notification.title;
    content.subtitle = notification.title.isEmpty() ? QString() : appName;
    content.body = notification.text;
    content.category = notification.canReply ? replyCategory : plainCategory;
    content.userInfo.insert(QStringLiteral("key"), notification.key);
    const std::optional<QString> icon = notification.icon;
    // A notification without an icon takes the same way through the pool with a null image; a
    // shortcut would let it overtake earlier ones still being decoded.
    QtConcurrent::run(&m_iconDecoder, [icon] { return icon ? PhonePicture::fromBase64(*icon, PhonePicture::iconFit) : QImage(); })
        .then(this, [this, content, package = notification.package](const QImage &decoded) mutable {
            content.imagePath = iconFileFor(package, decoded);
            show(content);
        });
}

void SystemNotifier::postOneTimeCode(const QString &code, const QString &source, bool copied)
{
    Content content;
    // The code is part of the identifier, so posting 123456 again, for instance once it has been
    // copied, replaces its earlier notification.
    content.identifier = QStringLiteral("otp-") + code;
    content.title = tr("인증번호 %1").arg(code);
    content.subtitle = source;
    content.body = copied ? tr("클립보드에 복사됐어요 · Ctrl+V로 붙여넣기") : tr("아직 클립보드에 복사되지 않았어요 · 복사를 눌러 주세요");
    content.category = codeCategory;
    content.userInfo.insert(QStringLiteral("otp"), code);
    show(content);
}

void SystemNotifier::postIncomingCall(const QString &text)
{
    // The fixed identifier lets a new call replace the notification of the previous one. The
    // values follow the order of Content's fields, here and in the other brace lists.
    show({QStringLiteral("incoming-call"), tr("전화 수신"), {}, text, plainCategory, false, {}, {}});
}

void SystemNotifier::postClipboardImageCopied()
{
    // A fresh UUID keeps each copied image's notification separate from the last, and the true
    // makes it silent.
    show({QStringLiteral("clip-image-") + newUuidText(), tr("이미지를 클립보드에 복사했어요"), {}, tr("Ctrl+V로 붙여넣기"),
          plainCategory, true, {}, {}});
}

void SystemNotifier::post(const QString &title, const QString &body, const QString &identifier)
{
    show({identifier, title, {}, body, plainCategory, false, {}, {}});
}

void SystemNotifier::postPhotosImported(int count, const QString &folder)
{
    Content content;
    content.identifier = QStringLiteral("photos-") + QString::number(QDateTime::currentSecsSinceEpoch());
    content.title = tr("새 사진 도착");
    // %n is filled with the count and lets a translation choose its plural form.
    content.body = tr("휴대폰에서 사진 %n장을 가져왔어요", nullptr, count);
    content.category = photosCategory;
    content.userInfo.insert(QStringLiteral("folder"), folder);
    show(content);
}

// Uses showOnce() to learn whether the server took it. The content is not put in m_shown, since no
// answer to it is handled.
QCoro::Task<bool> SystemNotifier::sendTestNotification()
{
    // Made before the wait: g++ 12 mishandles temporaries that live across a co_await.
    const Content content{QStringLiteral("gl-test-") + newUuidText(), tr("테스트 알림"), {},
                          tr("이 알림이 보이면 휴대폰 알림도 컴퓨터에 표시돼요."), plainCategory, false, {}, {}};
    DesktopNotification notification = notificationOf(content);
    const bool shown = co_await m_notifications.showOnce(std::move(notification));
    co_return shown;
}

// Both ways of replying meet here: inline replies through onReplied() and text typed in the
// application's own window. With no handler set, the text is dropped.
void SystemNotifier::sendReply(const QString &key, const QString &text)
{
    if (m_onReply)
        m_onReply(key, text);
}

void SystemNotifier::onReplied(const QString &identifier, const QString &text)
{
    const auto shown = m_shown.constFind(identifier);
    // Only forwarded phone notifications carry a key. The handler gets that original key, not the
    // identifier with its "phone:" prefix.
    if (shown != m_shown.constEnd() && shown->userInfo.contains(QStringLiteral("key")))
        sendReply(shown->userInfo.value(QStringLiteral("key")), text);
}

void SystemNotifier::onActionInvoked(const QString &identifier, const QString &action)
{
    const auto shown = m_shown.constFind(identifier);
    if (shown == m_shown.constEnd())
        return;
    const QHash<QString, QString> &userInfo = shown->userInfo;
    // Each action counts only together with the userInfo it needs. An inline-reply press on a
    // phone notification matches no branch, as its text comes through onReplied().
    if (action == replyAction && userInfo.contains(QStringLiteral("key"))) {
        emit replyRequested(userInfo.value(QStringLiteral("key")), shown->title);
    } else if (action == copyAction && userInfo.contains(QStringLiteral("otp"))) {
        emit oneTimeCodeCopyRequested(userInfo.value(QStringLiteral("otp")));
    } else if (userInfo.contains(QStringLiteral("folder"))) {
        // Reached with whatever action key the server sent, since a photo notification offers just
        // the one.
        QDesktopServices::openUrl(QUrl::fromLocalFile(userInfo.value(QStringLiteral("folder"))));
    }
}
