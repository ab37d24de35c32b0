/*
 * Tests the reading of a signed update feed and the updater that fetches it. A generated key signs
 * a compact JSON release, which travels as a string beside its base64 signature. The first tests
 * hand such bytes straight to UpdateFeed::read and compare releases with isNewer. The fixture's
 * tests serve them from a local HTTPS server instead, name its address and the public key in a
 * temporary defaults file, and watch the updater's signals. The body must be set before a check
 * starts, and the spies are read once checkFinished has come.
 */
#include "LocalFeedServer.h"

#include "platform/UserDefaults.h"
#include "settings/UpdateFeed.h"
#include "settings/Updater.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A throw-away Ed25519 key pair standing in for the release signing key.
class SigningKey
{
public:
    // The context serves only the generation and is freed here; the key it yields passes to m_key,
    // which owns it from then on.
    SigningKey()
    {
        EVP_PKEY *key = nullptr;
        EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(context);
        EVP_PKEY_keygen(context, &key);
        EVP_PKEY_CTX_free(context);
        m_key.reset(key);
    }

    QByteArray publicKey() const
    {
        // A raw Ed25519 public key is 32 bytes; size goes in as the room available and comes back
        // as the length written.
        QByteArray bytes(32, '\0');
        size_t size = bytes.size();
        EVP_PKEY_get_raw_public_key(m_key.get(), reinterpret_cast<unsigned char *>(bytes.data()), &size);
        return bytes;
    }

    QByteArray sign(const QByteArray &message) const
    {
        QByteArray signature(64, '\0');
        size_t size = signature.size();
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        // Ed25519 does its own hashing, so the digest type stays null and the whole message is
        // signed in one call, giving 64 bytes.
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key.get());
        EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
                       reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()));
        EVP_MD_CTX_free(context);
        return signature;
    }

    // The feed for a release, signed by this key.
    QByteArray feed(const QString &version, const QString &build,
                    const QString &page = QStringLiteral("https://example.test/releases/latest")) const
    {
        // The signature covers exactly these bytes. Embedding them as a string, not as a nested
        // object, lets a reader get them back unchanged however the outer document is laid out.
        const QByteArray release = QJsonDocument(QJsonObject{{QStringLiteral("version"), version},
                                                             {QStringLiteral("build"), build},
                                                             {QStringLiteral("page"), page}})
                                       .toJson(QJsonDocument::Compact);
        return QJsonDocument(QJsonObject{{QStringLiteral("release"), QString::fromUtf8(release)},
                                         {QStringLiteral("signature"), QString::fromLatin1(sign(release).toBase64())}})
            .toJson();
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key{nullptr, EVP_PKEY_free};
};

TEST(UpdateFeedTest, AcceptsOnlyASignedWellFormedReleaseWithAnHttpsPage)
{
    const SigningKey key;
    const SigningKey otherKey;
    const auto release = UpdateFeed::read(key.feed(QStringLiteral("1.5.0"), QStringLiteral("30")), key.publicKey());
    ASSERT_TRUE(release);
    EXPECT_EQ(release->version, QStringLiteral("1.5.0"));
    EXPECT_EQ(release->page, QUrl(QStringLiteral("https://example.test/releases/latest")));

    // Signed by another key, or changed after signing.
    EXPECT_EQ(UpdateFeed::read(otherKey.feed(QStringLiteral("1.5.0"), QStringLiteral("30")), key.publicKey()).error(),
              UpdateFeed::Fault::BadSignature);
    // The version stands as plain text inside the embedded string, so the replacement leaves both
    // layers of JSON valid and only the signature no longer matches.
    QByteArray tampered = key.feed(QStringLiteral("1.5.0"), QStringLiteral("30"));
    tampered.replace("1.5.0", "9.9.9");
    EXPECT_EQ(UpdateFeed::read(tampered, key.publicKey()).error(), UpdateFeed::Fault::BadSignature);
    // A key of the wrong length, 5 bytes here, counts as a bad signature, not as a malformed feed.
    EXPECT_EQ(UpdateFeed::read(key.feed(QStringLiteral("1.5.0"), QStringLiteral("30")), QByteArray(5, 'k')).error(),
              UpdateFeed::Fault::BadSignature);

    // The last three are properly signed, so their fault lies in the content: an http page, a file
    // page and a version without numbers. The third has a number where the signature text belongs.
    for (const QByteArray &malformed :
         {QByteArray("<rss/>"), QByteArray("{}"), QByteArray(R"({"release":"{}","signature":7})"),
          key.feed(QStringLiteral("1.5.0"), QStringLiteral("30"), QStringLiteral("http://example.test/r")),
          key.feed(QStringLiteral("1.5.0"), QStringLiteral("30"), QStringLiteral("file:///usr/bin/true")),
          key.feed(QStringLiteral("soon"), QStringLiteral("30"))}) {
        EXPECT_EQ(UpdateFeed::read(malformed, key.publicKey()).error(), UpdateFeed::Fault::Malformed)
            << malformed.toStdString();
    }
}

TEST(UpdateFeedTest, ComparesTheVersionThenTheBuild)
{
    // Each case is held against 1.4 build 27. 1.4.0 equals 1.4, so the build decides and 27 is not
    // newer than 27; 1.10 wins because 10 exceeds 4 as a number, though it sorts lower as text. An
    // empty build never wins a tie.
    const struct
    {
        const char *version;
        const char *build;
        bool newer;
    } cases[] = {{"1.5.0", "1", true},  {"1.4.1", "1", true},   {"1.4", "28", true}, {"1.4.0", "27", false},
                 {"1.4", "26", false},  {"1.3.9", "99", false}, {"1.10", "1", true}, {"1.4", "", false}};
    for (const auto &c : cases) {
        const UpdateFeed::Release release{QString::fromLatin1(c.version), QString::fromLatin1(c.build), {}};
        EXPECT_EQ(UpdateFeed::isNewer(release, QStringLiteral("1.4"), QStringLiteral("27")), c.newer)
            << c.version << " (" << c.build << ")";
    }
}

class UpdaterTest : public ::testing::Test
{
protected:
    // The updater is already built when this body runs, so it has to pick up the address and key
    // from defaults afterwards.
    UpdaterTest()
    {
        LocalFeedServer::trustTestCertificate();
        defaults.set(QStringLiteral("updateFeedUrl"),
                     QStringLiteral("https://127.0.0.1:%1/feed.json").arg(server.serverPort()));
        defaults.set(QStringLiteral("updatePublicKey"), QString::fromLatin1(key.publicKey().toBase64()));
    }

    // Runs one check the user asked for and waits for its end.
    void check()
    {
        // The spy is connected before the check begins, and wait() counts only a signal that
        // arrives while it waits, so checkFinished has to come from the event loop.
        QSignalSpy finished(&updater, &Updater::checkFinished);
        ASSERT_TRUE(updater.canCheckForUpdates());
        updater.checkForUpdates();
        EXPECT_FALSE(updater.canCheckForUpdates());
        ASSERT_TRUE(finished.wait(20000));
        EXPECT_TRUE(updater.canCheckForUpdates());
    }

    // The order of these members matters: defaults needs the folder's path, updater needs
    // defaults, and the spies need updater. Destruction runs the other way, so the folder goes
    // last.
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    SigningKey key;
    LocalFeedServer server;
    Updater updater{defaults, QStringLiteral("1.4.0"), QStringLiteral("27")};
    QSignalSpy available{&updater, &Updater::updateAvailable};
    QSignalSpy upToDate{&updater, &Updater::upToDate};
    QSignalSpy failed{&updater, &Updater::checkFailed};
};

TEST_F(UpdaterTest, OffersANewerSignedReleaseWithItsPage)
{
    server.setBody(key.feed(QStringLiteral("1.5.0"), QStringLiteral("31"), QStringLiteral("https://example.test/r/1.5.0")));
    check();
    ASSERT_EQ(available.size(), 1);
    EXPECT_EQ(available.first().at(0).toString(), QStringLiteral("1.5.0"));
    EXPECT_EQ(available.first().at(1).toUrl(), QUrl(QStringLiteral("https://example.test/r/1.5.0")));
    // The third argument is true for a check the user asked for and false for one begun by
    // start().
    EXPECT_TRUE(available.first().at(2).toBool());
    EXPECT_TRUE(upToDate.isEmpty());
}

TEST_F(UpdaterTest, TheSameOrAnOlderReleaseIsUpToDate)
{
    // 1.4.0 build 27 ties with the installed release on both parts, and 1.3.2 loses on the version
    // alone.
    for (const char *version : {"1.4.0", "1.3.2"}) {
        server.setBody(key.feed(QString::fromLatin1(version), QStringLiteral("27")));
        check();
    }
    EXPECT_EQ(upToDate.size(), 2);
    EXPECT_TRUE(available.isEmpty());
    EXPECT_TRUE(failed.isEmpty());
}

TEST_F(UpdaterTest, ABadSignatureOrAMalformedFeedIsAFailureNotAnOffer)
{
    const SigningKey stranger;
    // The stranger's feed is well formed and newer than 1.4.0, so only its signature keeps it from
    // being offered.
    const QByteArray feeds[] = {stranger.feed(QStringLiteral("9.0.0"), QStringLiteral("1")), QByteArray("not json")};
    const QString messages[] = {QStringLiteral("업데이트 정보의 서명을 확인할 수 없어요."),
                                QStringLiteral("업데이트 정보를 읽을 수 없어요.")};
    for (int i = 0; i < 2; ++i) {
        server.setBody(feeds[i]);
        check();
        // The spy gathers over both rounds, so it holds 1 and then 2 failures, and the last one
        // belongs to the current feed.
        ASSERT_EQ(failed.size(), i + 1);
        EXPECT_EQ(failed.last().at(0).toString(), messages[i]);
    }
    EXPECT_TRUE(available.isEmpty());
}

TEST_F(UpdaterTest, AnUnreachableFeedIsAFailure)
{
    // The port is taken while the server still listens, so the address set below names one that
    // was just closed.
    const quint16 port = server.serverPort();
    server.close();
    defaults.set(QStringLiteral("updateFeedUrl"), QStringLiteral("https://127.0.0.1:%1/feed.json").arg(port));
    check();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.first().at(0).toString(), QStringLiteral("업데이트 정보를 받지 못했어요."));
}

TEST_F(UpdaterTest, ChecksOnlyAnHttpsFeedWithAKey)
{
    QSignalSpy changed(&updater, &Updater::canCheckForUpdatesChanged);
    // None of these is an https address, and checkForUpdates() is called regardless, to show that
    // it starts nothing.
    for (const char *address : {"", "http://127.0.0.1/feed.json", "ftp://example.test/feed", "not a url"}) {
        defaults.set(QStringLiteral("updateFeedUrl"), QString::fromLatin1(address));
        EXPECT_FALSE(updater.canCheckForUpdates()) << address;
        updater.checkForUpdates();
    }
    defaults.set(QStringLiteral("updateFeedUrl"), QStringLiteral("https://127.0.0.1:%1/f").arg(server.serverPort()));
    EXPECT_TRUE(updater.canCheckForUpdates());
    // The address is valid at this point, so removing the key alone must be enough to rule out a
    // check.
    defaults.remove(QStringLiteral("updatePublicKey"));
    EXPECT_FALSE(updater.canCheckForUpdates());
    EXPECT_FALSE(changed.isEmpty());
    // Requests are asynchronous: the event loop gets a moment to run, since a zero count read at
    // once would prove little.
    QTest::qWait(100);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(UpdaterTest, AChecksByItselfSpeaksOnlyOfANewerRelease)
{
    server.setBody(key.feed(QStringLiteral("1.4.0"), QStringLiteral("27")));
    QSignalSpy finished(&updater, &Updater::checkFinished);
    updater.start(std::chrono::milliseconds(0));
    ASSERT_TRUE(finished.wait(20000));
    // The same release makes check() report upToDate; a check begun by start() ends silently.
    EXPECT_TRUE(upToDate.isEmpty());

    // Version 2.0.0 wins although its build, 1, is below the installed 27.
    server.setBody(key.feed(QStringLiteral("2.0.0"), QStringLiteral("1")));
    updater.start(std::chrono::milliseconds(0));
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_EQ(available.size(), 1);
    EXPECT_FALSE(available.first().at(2).toBool());
}

} // namespace
