/*
 * Sends reports, events and a real crash to an HTTP receiver on this machine and reads back the
 * envelopes, with smaller tests for the DSN parser, the scope and the computer's name. The
 * CrashReporting tests use the shared client and the standard user defaults. The CrashClient tests
 * use a temporary queue folder, on which a further client plays the next run of the program.
 * Before looking at the requests, tests wait for deliveryFinished, whose argument is the number of
 * reports still queued.
 */
#include "LocalHttpReceiver.h"

#include "platform/UserDefaults.h"
#include "platform/crash/CrashClient.h"
#include "platform/crash/CrashDsn.h"
#include "platform/crash/CrashReporting.h"
#include "platform/machine/MachineModel.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One part of an envelope: its JSON header line, and as many raw bytes as that header's "length"
// says.
struct EnvelopeItem
{
    QJsonObject header;
    QByteArray payload;
};

// Bytes that are not a JSON object give an empty one, so a broken line shows up as missing values
// in the checks that follow.
QJsonObject jsonLine(const QByteArray &line)
{
    return QJsonDocument::fromJson(line).object();
}

// An envelope is a header line followed by items, each a header line, its payload and a newline.
// The payload is cut by its stated length and not at a newline, because it may contain newlines
// itself, as the diagnostics text does.
QList<EnvelopeItem> envelopeItems(const QByteArray &body)
{
    QList<EnvelopeItem> items;
    // Skips the envelope's own header. Without a newline indexOf gives -1, position becomes 0 and
    // the list stays empty.
    qsizetype position = body.indexOf('\n') + 1;
    while (position > 0 && position < body.size()) {
        const qsizetype headerEnd = body.indexOf('\n', position);
        const QJsonObject header = jsonLine(body.mid(position, headerEnd - position));
        const int length = header.value(QStringLiteral("length")).toInt();
        items.append({header, body.mid(headerEnd + 1, length)});
        // Steps over the payload and the newline behind it: with the header's newline at 60 and a
        // length of 20, the payload is 61 to 80, its newline 81, and the next item starts at 82.
        position = headerEnd + 1 + length + 1;
    }
    return items;
}

// The event is expected as the first item. An envelope without items gives an empty object.
QJsonObject eventOf(const LocalHttpReceiver::Request &request)
{
    return jsonLine(envelopeItems(request.body).value(0).payload);
}

// Waits until the shared client has handed every queued report over.
bool sharedQueueDelivered()
{
    // The spy sees only what is emitted from now on, so this has to be called right after
    // capturing, before the event loop runs again.
    QSignalSpy finished(&CrashClient::shared(), &CrashClient::deliveryFinished);
    // A signal with a count above zero means reports are still queued, so the wait starts over.
    // Five seconds without any signal end it as a failure.
    while (finished.wait(5000)) {
        if (finished.last().at(0).toInt() == 0)
            return true;
    }
    return false;
}

// The receiver's port goes into the DSN. The project number and key return in the request path and
// the authentication header that the tests check.
QString localDsn(const LocalHttpReceiver &receiver)
{
    return QStringLiteral("http://4c0b7e21d5a8f63e90b2c7d14e6a5f08@127.0.0.1:%1/42").arg(receiver.port());
}

TEST(CrashDsnTest, ParsesEndpointsAndRejectsIncompleteOnes)
{
    const auto dsn = CrashDsn::parse(QStringLiteral("https://abc123@reports.example:8443/base/17"));
    ASSERT_TRUE(dsn);
    EXPECT_EQ(dsn->publicKey(), QStringLiteral("abc123"));
    // The last path segment is the project and what precedes it stays as a prefix, so /base/17
    // becomes /base/api/17/envelope/. The port is kept.
    EXPECT_EQ(dsn->envelopeUrl().toString(), QStringLiteral("https://reports.example:8443/base/api/17/envelope/"));

    const auto builtIn = CrashDsn::parse(CrashReporting::defaultDsn());
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(builtIn->publicKey(), QStringLiteral("4c0b7e21d5a8f63e90b2c7d14e6a5f08"));

    // In turn: nothing at all, no key, no project, a scheme that is not HTTP, and text that is no
    // URL.
    for (const char *text : {"", "https://reports.example/17", "https://key@reports.example/", "ftp://key@host/1",
                             "not a url"})
        EXPECT_FALSE(CrashDsn::parse(QString::fromLatin1(text))) << text;
}

TEST(CrashReportingTest, BugReportCarriesStartUpTagsAttachmentAndItsOwnSourceTag)
{
    LocalHttpReceiver receiver;
    // The address has to be stored before start(), so that the shared client sends to this test's
    // receiver.
    UserDefaults::standard().set(QString::fromLatin1(CrashReporting::dsnKey), localDsn(receiver));
    CrashReporting::start();
    CrashReporting::addBreadcrumb(QStringLiteral("info"), QStringLiteral("navigation"), QStringLiteral("화면 이동: 설정"));
    CrashReporting::setCurrentTag(QStringLiteral("settings"), QStringLiteral("screen"));

    // With no description the report gets a fixed title, which is checked below.
    CrashReporting::sendBugReport(QString(), QStringLiteral("=== 진단 ===\n연결: 없음"));
    ASSERT_TRUE(sharedQueueDelivered());
    // A plain event after the bug report shows whether the report's source tag and attachment stay
    // with it. The first delivery is awaited beforehand, so the requests arrive in a known order.
    CrashClient::shared().captureMessage(QStringLiteral("later event"));
    ASSERT_TRUE(sharedQueueDelivered());
    ASSERT_EQ(receiver.requests().size(), 2);

    const LocalHttpReceiver::Request &report = receiver.requests().at(0);
    EXPECT_EQ(report.path, QByteArray("/api/42/envelope/"));
    EXPECT_TRUE(report.headers.value("x-sentry-auth").contains("sentry_key=4c0b7e21d5a8f63e90b2c7d14e6a5f08"));

    const QJsonObject event = eventOf(report);
    EXPECT_EQ(event.value(QStringLiteral("message")).toObject().value(QStringLiteral("formatted")).toString(),
              QStringLiteral("사용자 버그 리포트"));
    EXPECT_EQ(event.value(QStringLiteral("level")).toString(), QStringLiteral("info"));
    EXPECT_EQ(event.value(QStringLiteral("environment")).toString(), QStringLiteral("production"));
    EXPECT_FALSE(event.contains(QStringLiteral("user")));
    const QJsonObject tags = event.value(QStringLiteral("tags")).toObject();
    EXPECT_EQ(tags.value(QStringLiteral("source")).toString(), QStringLiteral("bug_report"));
    EXPECT_EQ(tags.value(QStringLiteral("connection")).toString(), QStringLiteral("disconnected"));
    EXPECT_EQ(tags.value(QStringLiteral("screen")).toString(), QStringLiteral("settings"));
    // These values depend on the computer running the test, so they only have to be there.
    EXPECT_FALSE(tags.value(QStringLiteral("macos")).toString().isEmpty());
    EXPECT_FALSE(tags.value(QStringLiteral("mac_model")).toString().isEmpty());
    EXPECT_FALSE(tags.value(QStringLiteral("locale")).toString().isEmpty());
    // Other breadcrumbs may come earlier; the one added above has to be the newest.
    const QJsonArray breadcrumbs = event.value(QStringLiteral("breadcrumbs")).toObject().value(QStringLiteral("values")).toArray();
    EXPECT_EQ(breadcrumbs.last().toObject().value(QStringLiteral("message")).toString(), QStringLiteral("화면 이동: 설정"));

    const EnvelopeItem attachment = envelopeItems(report.body).value(1);
    EXPECT_EQ(attachment.header.value(QStringLiteral("type")).toString(), QStringLiteral("attachment"));
    EXPECT_EQ(attachment.header.value(QStringLiteral("filename")).toString(), QStringLiteral("diagnostics.txt"));
    EXPECT_EQ(attachment.header.value(QStringLiteral("content_type")).toString(), QStringLiteral("text/plain"));
    // The length must count UTF-8 bytes and not characters: this text has 17 characters but 29
    // bytes, and a wrong count would cut it short.
    EXPECT_EQ(attachment.payload, QStringLiteral("=== 진단 ===\n연결: 없음").toUtf8());

    const QJsonObject later = eventOf(receiver.requests().at(1));
    EXPECT_FALSE(later.value(QStringLiteral("tags")).toObject().contains(QStringLiteral("source")));
    EXPECT_EQ(envelopeItems(receiver.requests().at(1).body).size(), 1);
}

TEST(CrashReportingTest, DescriptionIsSentAsTyped)
{
    LocalHttpReceiver receiver;
    UserDefaults::standard().set(QString::fromLatin1(CrashReporting::dsnKey), localDsn(receiver));
    CrashReporting::start();
    // Three blanks are not an empty description, so they are sent as they are and the fixed title
    // is not used.
    CrashReporting::sendBugReport(QStringLiteral("   "), QString());
    ASSERT_TRUE(sharedQueueDelivered());
    EXPECT_EQ(eventOf(receiver.requests().at(0)).value(QStringLiteral("message")).toObject().value(QStringLiteral("formatted")).toString(),
              QStringLiteral("   "));
}

TEST(CrashClientTest, ReportsWaitOnDiskUntilTheEndpointTakesThem)
{
    QTemporaryDir queue;
    LocalHttpReceiver receiver(503);
    {
        // This client is destroyed at the end of the block, so what the next one knows of the
        // report can only come from the queue folder.
        CrashClient client(queue.path());
        QSignalSpy finished(&client, &CrashClient::deliveryFinished);
        client.start([&](CrashOptions &options) { options.dsn = localDsn(receiver); });
        client.captureMessage(QStringLiteral("offline report"));
        ASSERT_TRUE(finished.wait(5000));
        // The receiver answered 503, so the report counts as not taken and one is still queued.
        EXPECT_EQ(finished.last().at(0).toInt(), 1);
    }
    const QStringList waiting = QDir(queue.path()).entryList({QStringLiteral("*.envelope")}, QDir::Files);
    ASSERT_EQ(waiting.size(), 1);
    // The mask covers Qt's permission bits for the group (0x0070) and for others (0x0007); only
    // the owner may have access to a queued report.
    EXPECT_EQ(QFileInfo(queue.filePath(waiting.first())).permissions() & 0x0077, QFile::Permissions());

    receiver.setStatus(200);
    CrashClient nextRun(queue.path());
    // The spy has to exist before start(), which alone sets off delivery of what is queued;
    // nothing new is captured in this run.
    QSignalSpy finished(&nextRun, &CrashClient::deliveryFinished);
    nextRun.start([&](CrashOptions &options) { options.dsn = localDsn(receiver); });
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.last().at(0).toInt(), 0);
    // The refused attempt and the accepted one.
    EXPECT_EQ(receiver.requests().size(), 2);
    EXPECT_EQ(eventOf(receiver.requests().last()).value(QStringLiteral("message")).toObject().value(QStringLiteral("formatted")).toString(),
              QStringLiteral("offline report"));
    EXPECT_TRUE(QDir(queue.path()).entryList({QStringLiteral("*.envelope")}, QDir::Files).isEmpty());
}

TEST(CrashClientTest, CrashIsReportedAsAFatalEventByTheNextRun)
{
    QTemporaryDir queue;
    QProcess child;
    // The signal has to end a whole process, so the crash happens in a child. It starts with an
    // empty DSN and still leaves its crash in the folder, to be sent to the address the next run
    // has.
    child.start(QStringLiteral(QUORVANTA_CRASH_CHILD), {queue.path()});
    ASSERT_TRUE(child.waitForFinished(10000));
    // After recording the crash the child must still die of the signal, not exit as if all were
    // well.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    LocalHttpReceiver receiver;
    CrashClient nextRun(queue.path());
    QSignalSpy finished(&nextRun, &CrashClient::deliveryFinished);
    // The child sets no tags, so the connection tag checked below can only come from this run's
    // scope, filled before start().
    nextRun.configureScope([](CrashScope &scope) { scope.setTag(QStringLiteral("connection"), QStringLiteral("disconnected")); });
    nextRun.start([&](CrashOptions &options) { options.dsn = localDsn(receiver); });
    ASSERT_TRUE(finished.wait(5000));
    ASSERT_EQ(receiver.requests().size(), 1);
    const QJsonObject event = eventOf(receiver.requests().first());
    EXPECT_EQ(event.value(QStringLiteral("level")).toString(), QStringLiteral("fatal"));
    EXPECT_EQ(event.value(QStringLiteral("message")).toObject().value(QStringLiteral("formatted")).toString(),
              QStringLiteral("fatal signal %1").arg(SIGSEGV));
    EXPECT_EQ(event.value(QStringLiteral("tags")).toObject().value(QStringLiteral("connection")).toString(),
              QStringLiteral("disconnected"));
    const EnvelopeItem backtrace = envelopeItems(receiver.requests().first().body).value(1);
    EXPECT_EQ(backtrace.header.value(QStringLiteral("filename")).toString(), QStringLiteral("backtrace.txt"));
    // The frames differ between builds and systems, so the backtrace only has to hold something.
    EXPECT_FALSE(backtrace.payload.isEmpty());

    CrashClient thirdRun(queue.path());
    thirdRun.start([&](CrashOptions &options) { options.dsn = localDsn(receiver); });
    // A crash is reported once. There is no arrival to wait for here, so a repeated report gets
    // 100 ms to show up.
    QTest::qWait(100);
    EXPECT_EQ(receiver.requests().size(), 1);
}

TEST(CrashClientTest, EmptyDsnSendsAndKeepsNothing)
{
    QTemporaryDir queue;
    CrashClient client(queue.path());
    client.start([](CrashOptions &options) { options.dsn.clear(); });
    client.captureMessage(QStringLiteral("nobody hears this"));
    EXPECT_FALSE(client.isSending());
    // With no address to send to, the message is dropped at once and not written to the queue.
    EXPECT_TRUE(QDir(queue.path()).entryList({QStringLiteral("*.envelope")}, QDir::Files).isEmpty());
}

TEST(CrashScopeTest, LaterTagReplacesAndOnlyRecentBreadcrumbsAreKept)
{
    CrashScope scope;
    // The value comes first and the key second, so both calls set "connection" and the later value
    // wins.
    CrashReporting::setTag(scope, QStringLiteral("connected"), QStringLiteral("connection"));
    CrashReporting::setTag(scope, QStringLiteral("failed"), QStringLiteral("connection"));
    EXPECT_EQ(scope.tags().value(QStringLiteral("connection")), QStringLiteral("failed"));
    // Five more than the scope holds push out messages 0 to 4, which leaves "5" as the oldest.
    for (int index = 0; index < CrashScope::maximumBreadcrumbs + 5; ++index)
        scope.addBreadcrumb({QDateTime::currentDateTimeUtc(), QStringLiteral("info"), QStringLiteral("bridge"),
                             QString::number(index)});
    EXPECT_EQ(scope.breadcrumbs().size(), CrashScope::maximumBreadcrumbs);
    EXPECT_EQ(scope.breadcrumbs().first().message, QStringLiteral("5"));
}

// The firmware's name first, then the board's, then the processor's, as a virtual machine tells
// only that; nothing when none is there.
TEST(MachineModelTest, NamesTheComputerByTheFirstSourceThatTells)
{
    struct Case
    {
        const char *name;
        QByteArray product, board, cpu;
        QString expected;
    };
    // The processor's name is followed by the architecture in brackets, which depends on the
    // computer running the test.
    const QString arch = QSysInfo::currentCpuArchitecture();
    // The board's bytes are given with their length, 22 characters and a final zero byte, as a
    // plain literal would end before the zero. The expected names have neither that zero nor the
    // firmware's newline. A processor list without a "model name" line gives no name.
    const QList<Case> cases{
        {"firmware", "ThinkPad X1 Carbon Gen 11\n", "Raspberry Pi 4 Model B\0", "model name\t: AMD EPYC\n",
         QStringLiteral("ThinkPad X1 Carbon Gen 11")},
        {"board", {}, QByteArray("Raspberry Pi 4 Model B\0", 23), "model name\t: AMD EPYC\n",
         QStringLiteral("Raspberry Pi 4 Model B")},
        {"processor", {}, {}, "processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t: AMD EPYC\nflags\t: fpu\n",
         QStringLiteral("AMD EPYC (") + arch + u')'},
        {"nothing", {}, {}, "processor\t: 0\n", QString()},
    };
    for (const Case &c : cases) {
        QTemporaryDir folder;
        const auto write = [&](const QString &name, const QByteArray &bytes) {
            // An empty entry leaves the file out altogether, so the case tests a missing source
            // and not an empty one.
            if (bytes.isEmpty())
                return;
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write(QStringLiteral("product_name"), c.product);
        write(QStringLiteral("model"), c.board);
        write(QStringLiteral("cpuinfo"), c.cpu);
        // The first source is a folder, in which product_name is looked up; the other two are
        // paths of files.
        const MachineModel::Sources sources{folder.path(), folder.filePath(QStringLiteral("model")),
                                            folder.filePath(QStringLiteral("cpuinfo"))};
        EXPECT_EQ(MachineModel::name(sources), c.expected) << c.name;
    }
}

} // namespace
