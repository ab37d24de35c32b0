/*
 * Tests how loading the stored code copes with a keyring that answers at once, after an unlock
 * prompt, or too late. TestKeyring steers the keyring process over D-Bus while the store under
 * test talks to that same process as its keyring. Each scenario starts with reset(), then loads
 * with a deadline given to the store. BridgeLog catches the log lines that show what happened
 * after a load had already returned.
 */
#include "bridge/KeychainTokenStore.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString storedCode = QStringLiteral("ABCD2345EFGH");

// The keyring of the "keyring" fixture (tests/env/keyring.py), answering as the test says.
class TestKeyring
{
public:
    // One item under the store's service and key holding the code.
    void reset(bool locked)
    {
        const QMap<QString, QString> attributes{{QStringLiteral("user"), QStringLiteral("bridgeToken")},
                                                {QStringLiteral("server"), QStringLiteral("dev.bremmarod.quorvanta")},
                                                {QStringLiteral("type"), QStringLiteral("plaintext")}};
        // The attribute map can travel over D-Bus only once its type is registered, which
        // SetUpTestSuite() does before the first test.
        call(QStringLiteral("Reset"), {locked, QVariant::fromValue(attributes), storedCode});
    }
    int promptsShown() { return call(QStringLiteral("PromptsShown")).value(0).toInt(); }
    void answerPrompts(bool dismiss) { call(QStringLiteral("AnswerPrompts"), {dismiss}); }
    QStringList calls() { return call(QStringLiteral("Calls")).value(0).toStringList(); }

private:
    // Blocks until the keyring replies. A failed call is recorded as a test failure but does not
    // stop the test, so callers read their result with value(0), which tolerates an empty reply.
    static QVariantList call(const QString &method, const QVariantList &arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/control"),
                                                              QStringLiteral("dev.bremmarod.quorvanta.TestKeyring"), method);
        message.setArguments(arguments);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(message);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments();
    }
};

// The bridge's log lines while it lives.
class BridgeLog
{
public:
    BridgeLog()
    {
        s_lines.clear();
        // The handler must be a plain function pointer, so the lambda captures nothing and the
        // lines live in a static list. Messages of other categories are dropped while this object
        // lives, as the previous handler is not called.
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
            if (QLatin1String(context.category) == QLatin1String("dev.bremmarod.quorvanta.bridge"))
                s_lines.append(text);
        });
    }
    ~BridgeLog() { qInstallMessageHandler(m_previous); }

    bool hasLine(const QString &part) const
    {
        return std::any_of(s_lines.cbegin(), s_lines.cend(), [&](const QString &line) { return line.contains(part); });
    }

private:
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

class KeyringPromptTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { qDBusRegisterMetaType<QMap<QString, QString>>(); }

    TestKeyring keyring;
};

TEST_F(KeyringPromptTest, AKeyringThatAnswersInTimeGivesTheCodeItKeeps)
{
    keyring.reset(false);
    KeychainTokenStore store(5s);
    TokenLoad loaded = QCoro::waitFor(store.load());
    EXPECT_TRUE(loaded.answered);
    EXPECT_EQ(loaded.code, storedCode);

    // Locked, and unlocked by the user before the deadline.
    keyring.reset(true);
    // The load is started but not yet awaited, so the test can answer the prompt while it is
    // pending. qWaitFor() keeps the event loop running meanwhile.
    auto load = store.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return keyring.promptsShown() == 1; }, 5000));
    keyring.answerPrompts(false);
    loaded = QCoro::waitFor(std::move(load));
    EXPECT_TRUE(loaded.answered);
    EXPECT_EQ(loaded.code, storedCode);
}

// The user answers the unlock prompt, or presses Escape on it, after the load gave up: the answer
// reaches a job that still lives, and is let go.
TEST_F(KeyringPromptTest, AnAnswerAfterTheDeadlineIsLetGoSafely)
{
    for (const bool dismiss : {false, true}) {
        SCOPED_TRACE(dismiss ? "dismissed" : "unlocked");
        keyring.reset(true);
        // Created before the store and so destroyed after it, which keeps the handler in place for
        // whatever the store logs until its end. Each pass starts with an empty list.
        const BridgeLog log;
        // Short enough to run out while the prompt is still unanswered; the 300 ms appear in the
        // log as 0.3 s.
        KeychainTokenStore store(300ms);
        const TokenLoad loaded = QCoro::waitFor(store.load());
        EXPECT_FALSE(loaded.answered);
        EXPECT_EQ(loaded.code, std::nullopt);
        EXPECT_TRUE(log.hasLine(QStringLiteral("did not answer in 0.3 s")));

        ASSERT_TRUE(QTest::qWaitFor([&] { return keyring.promptsShown() == 1; }, 5000));
        keyring.answerPrompts(dismiss);
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.hasLine(QStringLiteral("answered after the load gave up")); }, 5000));
        // After an unlock the job still goes on to fetch the secret, though nobody waits for it;
        // after a dismissal it must not ask. The second pass relies on reset() having emptied the
        // list of calls.
        EXPECT_EQ(keyring.calls().contains(QStringLiteral("GetSecrets")), !dismiss) << keyring.calls().join(' ').toStdString();
    }
}

} // namespace
