/*
 * Drives SystemNotifier against a notification server run by the test and checks both directions:
 * the summary, body, actions and hints that reach the server, and the replies, button presses and
 * clicks that come back. The fixture sets up one notifier on the server's bus and waits until it
 * is ready; a test then posts, waits for the calls the server recorded and answers under the last
 * id. Tests needing other capabilities, no bus or a silent server make their own notifier. The
 * forwarding setting, URL handler and activation token are process-wide, so they must not leak
 * into the next test.
 */
#include "NotificationServer.h"
#include "ui/TestImages.h"

#include "platform/UserDefaults.h"
#include "platform/notifier/SystemNotifier.h"

#include <QCryptographicHash>
#include <QDBusContext>
#include <QDBusServer>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

// Receives the folder a photo notification opens (QDesktopServices hands "file" URLs here).
class FolderOpener : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// A notification that can be answered and has no icon; tests vary the key and title and change
// other fields afterwards. The package stays the same, which the icon test relies on.
BridgeNotification phoneNotification(const QString &key, const QString &title)
{
    BridgeNotification notification;
    notification.key = key;
    notification.package = QStringLiteral("com.kakao.talk");
    notification.app = QStringLiteral("카카오톡");
    notification.title = title;
    notification.text = QStringLiteral("저녁 먹었어?");
    notification.canReply = true;
    return notification;
}

// A notification server that takes every call and never answers it.
class SilentServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    SilentServer()
    {
        connect(&m_listener, &QDBusServer::newConnection, this, [this](const QDBusConnection &peer) {
            // The signal hands over a const connection, and registering needs a mutable one; the
            // copy refers to the same connection.
            QDBusConnection(peer).registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                                 QDBusConnection::ExportAllSlots);
        });
    }
    QString address() const { return m_listener.address(); }

public slots:
    QString GetServerInformation()
    {
        // With a delayed reply announced, Qt does not send the returned string, so the caller is
        // left waiting until its own time limit.
        setDelayedReply(true);
        return {};
    }

private:
    // Listens on a socket with a fresh name in the temporary folder; address() tells a client
    // where to connect.
    QDBusServer m_listener{QStringLiteral("unix:tmpdir=") + QDir::tempPath()};
};

class SystemNotifierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The setting outlives a test: a false left by the forwarding test would hold back the
        // phone notifications of the next one.
        UserDefaults::standard().remove(QStringLiteral("forwardNotifications"));
        server.clearCalls();
        notifier = std::make_unique<SystemNotifier>(server.bus());
        notifier->setIconDir(folder.filePath(QStringLiteral("icons")));
        // Made before setUp(), since a spy records just what is emitted after it exists.
        QSignalSpy ready(notifier.get(), &SystemNotifier::ready);
        notifier->setUp();
        // The answer may be in before setUp() awaits it, and then ready comes within setUp():
        // wait() would only see a later emission.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ready.isEmpty(); }, 5000));
    }

    // Posts, then returns the newest call the server recorded. The expected number is the total
    // since the test began, not the number of new calls: the second code notice of a test passes
    // 2. If no call arrives, the result is an empty call, so the caller's comparisons fail without
    // reading past the list.
    NotificationServer::NotifyCall postAndWait(const std::function<void()> &post, int expectedCalls = 1)
    {
        post();
        const auto calls = server.waitForNotifyCalls(expectedCalls);
        EXPECT_EQ(calls.size(), expectedCalls);
        return calls.isEmpty() ? NotificationServer::NotifyCall() : calls.last();
    }

    // Declared before the notifier and so destroyed after it: the bus and the icon folder are
    // still there while the notifier goes.
    NotificationServer server;
    QTemporaryDir folder;
    std::unique_ptr<SystemNotifier> notifier;
};

TEST_F(SystemNotifierTest, PhoneNotificationShowsTitleAppNameAndInlineReply)
{
    const auto call = postAndWait([&] { notifier->postPhoneNotification(phoneNotification("k1", "엄마")); });
    EXPECT_EQ(call.summary, QStringLiteral("엄마"));
    EXPECT_EQ(call.body, QStringLiteral("카카오톡\n저녁 먹었어?"));
    // Actions are one flat list of pairs, an id followed by its label.
    EXPECT_EQ(call.actions, QStringList({QStringLiteral("inline-reply"), QStringLiteral("답장")}));
    EXPECT_EQ(call.hints.value(QStringLiteral("x-kde-reply-placeholder-text")).toString(), QStringLiteral("메시지 입력"));
    EXPECT_FALSE(call.hints.contains(QStringLiteral("image-path")));
}

TEST_F(SystemNotifierTest, EmptyTitleShowsAppNameAloneAndPlainNotificationsHaveNoActions)
{
    BridgeNotification notification = phoneNotification("k2", QString());
    notification.app = QStringLiteral("com.example.app");
    notification.package = QStringLiteral("com.example.weather");
    notification.canReply = false;
    const auto call = postAndWait([&] { notifier->postPhoneNotification(notification); });
    // A dotted label is itself a package name: its last part is the name shown.
    EXPECT_EQ(call.summary, QStringLiteral("App"));
    // The app name has moved up into the summary, so the body holds the text without repeating it.
    EXPECT_EQ(call.body, QStringLiteral("저녁 먹었어?"));
    EXPECT_TRUE(call.actions.isEmpty());
}

// A server that draws markup in bodies shows the phone's texts as written; the title is never markup.
TEST_F(SystemNotifierTest, PhoneTextsInTheBodyAreEscapedForAServerThatDrawsMarkup)
{
    server.setCapabilities({"body", "body-markup", "actions"});
    const auto restore = qScopeGuard([&] { server.setCapabilities({"body", "actions", "inline-reply", "persistence"}); });
    // The fixture's notifier was set up under the earlier capabilities, so this test sets up
    // another after changing them.
    SystemNotifier markupNotifier(server.bus());
    QSignalSpy ready(&markupNotifier, &SystemNotifier::ready);
    markupNotifier.setUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ready.isEmpty(); }, 5000));

    BridgeNotification notification = phoneNotification("k9", "<b>민지</b>");
    notification.app = QStringLiteral("R&D <i>앱</i>");
    notification.text = QStringLiteral("<img src=\"http://127.0.0.1:9/n.png\"> 1 < 2 &amp; 3 > 2");
    const auto call = postAndWait([&] { markupNotifier.postPhoneNotification(notification); });
    EXPECT_EQ(call.summary, QStringLiteral("<b>민지</b>"));
    // App name and text are both escaped, the line break between them is not. The ampersand of an
    // entity the phone sent is escaped again, so the reader sees that entity spelled out as
    // written.
    EXPECT_EQ(call.body, QStringLiteral("R&amp;D &lt;i&gt;앱&lt;/i&gt;\n&lt;img src=&quot;http://127.0.0.1:9/n.png&quot;&gt; "
                                        "1 &lt; 2 &amp;amp; 3 &gt; 2"));
}

// Three notifications of one package: a large red icon, a small blue one and one that cannot be
// decoded. The first icon is the one kept, and the second notification points to the same file.
TEST_F(SystemNotifierTest, IconIsWrittenOnceUnderAStableDigestInAPrivateFolder)
{
    BridgeNotification first = phoneNotification("icon-1", "a");
    first.icon = pngBase64(QSize(4000, 2000), Qt::red);
    BridgeNotification second = phoneNotification("icon-2", "b");
    second.icon = pngBase64(QSize(40, 40), Qt::blue);
    BridgeNotification broken = phoneNotification("icon-3", "c");
    broken.icon = QStringLiteral("%%% not base64 %%%");

    notifier->postPhoneNotification(first);
    notifier->postPhoneNotification(second);
    notifier->postPhoneNotification(broken);
    const auto calls = server.waitForNotifyCalls(3);
    ASSERT_EQ(calls.size(), 3);

    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash("com.kakao.talk", QCryptographicHash::Sha256).toHex());
    // The file is named after the package, not the notification's key or its picture, which is why
    // both hints name one file.
    const QString iconFile = folder.filePath(QStringLiteral("icons/%1.png").arg(digest));
    EXPECT_EQ(calls[0].hints.value(QStringLiteral("image-path")).toString(), QUrl::fromLocalFile(iconFile).toString());
    EXPECT_EQ(calls[1].hints.value(QStringLiteral("image-path")), calls[0].hints.value(QStringLiteral("image-path")));
    // An undecodable icon gives no hint at all, although a stored icon of the same package exists.
    EXPECT_FALSE(calls[2].hints.contains(QStringLiteral("image-path")));

    // The server gets the first icon re-encoded at most icon-sized, never the phone's bytes.
    const QImage written(iconFile, "PNG");
    // The longer side is brought down to 256 and the proportions stay: 4000 by 2000 becomes 256 by
    // 128. A red pixel shows that the blue icon did not overwrite it.
    EXPECT_EQ(written.size(), QSize(256, 128));
    EXPECT_EQ(written.pixel(10, 10), QColor(Qt::red).rgb());
    // Qt keeps the group's permissions in 0x0070 and everyone else's in 0x0007, so the mask
    // requires that neither has any access.
    EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("icons"))).permissions() & 0x0077, QFile::Permissions());
}

TEST_F(SystemNotifierTest, SameKeyReplacesButPhoneKeysNeverReplaceTheAppsOwn)
{
    notifier->postIncomingCall(QStringLiteral("엄마"));
    // The first call must have been answered before its id is read, and before another post can
    // change the last id.
    server.waitForNotifyCalls(1);
    const uint callId = server.lastId();
    notifier->postIncomingCall(QStringLiteral("아빠"));
    // The phone chooses its own keys, so one may equal a key the app uses for itself. Nothing
    // waits between these two posts, yet the second has to carry the id given to the first.
    notifier->postPhoneNotification(phoneNotification("incoming-call", "스팸"));
    notifier->postPhoneNotification(phoneNotification("incoming-call", "스팸 2"));
    const auto calls = server.waitForNotifyCalls(4);
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls[1].replacesId, callId);
    // Zero asks the server for a new notification, so the phone's one leaves the call notice
    // standing.
    EXPECT_EQ(calls[2].replacesId, 0u);
    EXPECT_NE(calls[3].replacesId, 0u);
    EXPECT_NE(calls[3].replacesId, callId);
}

TEST_F(SystemNotifierTest, TypedReplyReachesTheHandlerWithTheKeyAlsoWhenEmpty)
{
    QList<QPair<QString, QString>> replies;
    notifier->setOnReply([&](const QString &key, const QString &text) { replies.append({key, text}); });
    postAndWait([&] { notifier->postPhoneNotification(phoneNotification("chat-7", "민수")); });
    const uint id = server.lastId();

    server.reply(id, QStringLiteral("곧 갈게"));
    // A second reply to the same id still finds its key, so the first reply must not end the link
    // between them.
    server.reply(id, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return replies.size() == 2; }, 5000));
    EXPECT_EQ(replies[0], qMakePair(QStringLiteral("chat-7"), QStringLiteral("곧 갈게")));
    EXPECT_EQ(replies[1], qMakePair(QStringLiteral("chat-7"), QString()));
}

TEST_F(SystemNotifierTest, ReplyButtonAsksForTheTextWhenTheServerHasNoInlineReply)
{
    // Without setUp() this notifier offers an ordinary button, although the same server gets an
    // inline reply from the fixture's notifier.
    SystemNotifier plainServerNotifier(server.bus());
    QSignalSpy asked(&plainServerNotifier, &SystemNotifier::replyRequested);
    plainServerNotifier.postPhoneNotification(phoneNotification("chat-8", "민수"));
    const auto call = server.waitForNotifyCalls(1).value(0);
    EXPECT_EQ(call.actions, QStringList({QStringLiteral("GL_REPLY_ACTION"), QStringLiteral("답장")}));

    server.invokeAction(server.lastId(), QStringLiteral("GL_REPLY_ACTION"));
    ASSERT_TRUE(asked.wait(5000));
    // The signal carries the key to answer under and then the title.
    EXPECT_EQ(asked.first().at(0).toString(), QStringLiteral("chat-8"));
    EXPECT_EQ(asked.first().at(1).toString(), QStringLiteral("민수"));
}

TEST_F(SystemNotifierTest, TheCodeNoticeSaysWhetherTheCodeIsCopiedAndItsCopyButtonAsksForIt)
{
    QSignalSpy copyRequests(notifier.get(), &SystemNotifier::oneTimeCodeCopyRequested);
    auto call = postAndWait([&] { notifier->postOneTimeCode(QStringLiteral("482913"), QStringLiteral("은행"), true); });
    EXPECT_EQ(call.summary, QStringLiteral("인증번호 482913"));
    EXPECT_EQ(call.body, QStringLiteral("은행\n클립보드에 복사됐어요 · Ctrl+V로 붙여넣기"));
    EXPECT_EQ(call.actions, QStringList({QStringLiteral("GL_OTP_COPY"), QStringLiteral("복사")}));
    const uint id = server.lastId();

    // Clicking the notice itself must not count as pressing copy. The pause gives a wrong request
    // time to arrive before the check that there is none.
    server.invokeAction(id, QStringLiteral("default"));
    QTest::qWait(200);
    EXPECT_TRUE(copyRequests.isEmpty());
    // The server's activation token is left where Qt takes it when the window is raised.
    server.activationToken(id, QStringLiteral("token-from-the-shell"));
    server.invokeAction(id, QStringLiteral("GL_OTP_COPY"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !copyRequests.isEmpty(); }, 5000));
    EXPECT_EQ(copyRequests.first().first().toString(), QStringLiteral("482913"));
    EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArrayLiteral("token-from-the-shell"));
    // The variable belongs to the whole process and would otherwise still hold this token in later
    // tests.
    qunsetenv("XDG_ACTIVATION_TOKEN");

    // An empty sender leaves out its line, so the body is the clipboard sentence alone.
    call = postAndWait([&] { notifier->postOneTimeCode(QStringLiteral("771234"), QString(), false); }, 2);
    EXPECT_EQ(call.body, QStringLiteral("아직 클립보드에 복사되지 않았어요 · 복사를 눌러 주세요"));
    EXPECT_EQ(call.actions, QStringList({QStringLiteral("GL_OTP_COPY"), QStringLiteral("복사")}));
}

TEST_F(SystemNotifierTest, ClickOnPhotoNotificationOpensTheFolder)
{
    FolderOpener opener;
    // Takes over file URLs for the whole process, so no file manager opens and the folder need not
    // exist. The slot is found by its name.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    const auto call = postAndWait([&] { notifier->postPhotosImported(3, QStringLiteral("/home/me/Pictures/Quorvanta")); });
    EXPECT_EQ(call.summary, QStringLiteral("새 사진 도착"));
    EXPECT_EQ(call.body, QStringLiteral("휴대폰에서 사진 3장을 가져왔어요"));

    server.invokeAction(server.lastId(), QStringLiteral("default"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opener.opened.isEmpty(); }, 5000));
    // If nothing was opened, value(0) gives an empty URL and the comparison fails without reading
    // past the list.
    EXPECT_EQ(opener.opened.value(0), QUrl::fromLocalFile(QStringLiteral("/home/me/Pictures/Quorvanta")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

TEST_F(SystemNotifierTest, ForwardingOffStopsOnlyPhoneNotifications)
{
    UserDefaults::standard().set(QStringLiteral("forwardNotifications"), false);
    notifier->postPhoneNotification(phoneNotification("k9", "엄마"));
    notifier->postClipboardImageCopied();
    notifier->sendTestNotification();
    const auto calls = server.waitForNotifyCalls(2);
    // Two calls are expected; the extra wait would let a forwarded phone notification show up as a
    // third.
    QTest::qWait(200);
    ASSERT_EQ(server.notifyCalls().size(), 2);
    EXPECT_EQ(calls[0].summary, QStringLiteral("이미지를 클립보드에 복사했어요"));
    EXPECT_EQ(calls[0].body, QStringLiteral("Ctrl+V로 붙여넣기"));
    // The clipboard notice asks for silence, while the test notification leaves the sound to the
    // server.
    EXPECT_TRUE(calls[0].hints.value(QStringLiteral("suppress-sound")).toBool());
    EXPECT_EQ(calls[1].summary, QStringLiteral("테스트 알림"));
    EXPECT_FALSE(calls[1].hints.contains(QStringLiteral("suppress-sound")));
}

// The test notification is said to be shown only once a notification server took it.
TEST_F(SystemNotifierTest, TheTestNotificationTellsWhetherAServerTookIt)
{
    // waitFor() runs an event loop until the answer is in, so the notifier and the server can go
    // on working meanwhile.
    EXPECT_TRUE(QCoro::waitFor(notifier->sendTestNotification()));
    EXPECT_EQ(server.waitForNotifyCalls(1).value(0).summary, QStringLiteral("테스트 알림"));
    // No connection was ever opened under this name, so it is a disconnected one and the call
    // fails.
    SystemNotifier withoutServer{QDBusConnection(QStringLiteral("no bus"))};
    EXPECT_FALSE(QCoro::waitFor(withoutServer.sendTestNotification()));
}

TEST(SystemNotifierForwarding, AbsentOrNonBooleanSettingMeansOn)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.remove(QStringLiteral("forwardNotifications"));
    EXPECT_TRUE(SystemNotifier::forwardingEnabled());
    // The text "false" is not a boolean and leaves forwarding on; turning it off takes a real
    // false.
    defaults.set(QStringLiteral("forwardNotifications"), QStringLiteral("false"));
    EXPECT_TRUE(SystemNotifier::forwardingEnabled());
    defaults.set(QStringLiteral("forwardNotifications"), false);
    EXPECT_FALSE(SystemNotifier::forwardingEnabled());
    defaults.remove(QStringLiteral("forwardNotifications"));
}

TEST(SystemNotifierAuthorization, AuthorizedOnlyWhenAServerAnswers)
{
    NotificationServer server;
    SystemNotifier withServer(server.bus());
    SystemNotifier withoutBus(QDBusConnection(QStringLiteral("no bus")));
    bool answered = false;
    withServer.isAuthorized().then([&](bool authorized) { answered = authorized; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
    // Starts as true so that the expected false can come from the answer alone; done tells a
    // negative answer from none yet.
    bool noBusAnswer = true;
    bool done = false;
    withoutBus.isAuthorized().then([&](bool authorized) {
        noBusAnswer = authorized;
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_FALSE(noBusAnswer);
}

TEST(SystemNotifierAuthorization, AServerThatNeverAnswersCountsAsNoneWithinSeconds)
{
    SilentServer server;
    SystemNotifier notifier(QDBusConnection::connectToPeer(server.address(), QStringLiteral("silent server")));
    // Empty until the answer comes, which keeps "not answered yet" apart from "not authorized".
    std::optional<bool> authorized;
    QElapsedTimer waited;
    waited.start();
    notifier.isAuthorized().then([&](bool answer) { authorized = answer; });
    // The wait runs past the 10 seconds allowed below, so a late answer is reported with its time.
    // D-Bus calls in Qt wait about 25 seconds by default, too long for this test: the notifier has
    // to give up sooner.
    ASSERT_TRUE(QTest::qWaitFor([&] { return authorized.has_value(); }, 15000));
    EXPECT_FALSE(*authorized);
    EXPECT_LT(waited.elapsed(), 10000);
}

} // namespace

#include "SystemNotifierTest.moc"
