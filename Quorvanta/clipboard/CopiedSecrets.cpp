/*
 * Keeps keyed digests of secret texts in one folder, so a text can be recognised later without
 * being stored. remember() prepares the folder, gets or creates the key and rewrites the digest
 * file; contains() hashes its text under the same key and looks for the result. Both read the
 * files anew on each call, so entries saved by another run are seen too. A replaced key matches no
 * earlier digest.
 */
#include "clipboard/CopiedSecrets.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
const QString keyFile = QStringLiteral("copied-secrets.key");
const QString digestFile = QStringLiteral("copied-secrets.json");
constexpr qsizetype keyBytes = 32;
constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

CopiedSecrets::CopiedSecrets(QString folder, Clock clock)
    : m_folder(std::move(folder))
    , m_clock(std::move(clock))
{
}

QString CopiedSecrets::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/quorvanta");
}

void CopiedSecrets::remember(const QString &text)
{
    // The owner's execute bit is needed to open files inside the folder. If it cannot be made
    // private, nothing is remembered.
    if (!QDir().mkpath(m_folder) || !QFile::setPermissions(m_folder, ownerOnly | QFile::ExeOwner))
        return;
    QByteArray secretKey = key();
    if (secretKey.isEmpty())
        secretKey = createKey();
    if (secretKey.isEmpty())
        return;
    QHash<QByteArray, QDateTime> digests = unexpired();
    // The same text gives the same digest, so remembering it again only renews its expiry: copied
    // at 10:00, it is known until 10:00 the next day.
    digests.insert(digest(text, secretKey), m_clock().addSecs(std::chrono::seconds(lifetime).count()));
    save(digests);
}

bool CopiedSecrets::contains(const QString &text) const
{
    const QByteArray secretKey = key();
    return !secretKey.isEmpty() && unexpired().contains(digest(text, secretKey));
}

QString CopiedSecrets::path(const QString &name) const
{
    return QDir(m_folder).filePath(name);
}

QByteArray CopiedSecrets::key() const
{
    const QByteArray stored = readAll(path(keyFile));
    // A key of another length counts as missing, which makes remember() create a new one and
    // contains() answer false.
    return stored.size() == keyBytes ? stored : QByteArray();
}

// Made once, or again in place of a damaged one; a run that finds one just made uses that.
QByteArray CopiedSecrets::createKey() const
{
    QByteArray secretKey(keyBytes, Qt::Uninitialized);
    // The generator fills whole 32-bit words, here 32 / 4 = 8, so the key length must stay a
    // multiple of four.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(secretKey.data()), keyBytes / sizeof(quint32));
    QFile file(path(keyFile));
    file.remove();
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        return key();
    if (file.write(secretKey) != keyBytes) {
        // A partly written key must not stay behind; the empty result makes remember() give up.
        file.remove();
        return {};
    }
    return secretKey;
}

QByteArray CopiedSecrets::digest(const QString &text, const QByteArray &secretKey) const
{
    return QMessageAuthenticationCode::hash(text.toUtf8(), secretKey, QCryptographicHash::Sha256).toHex();
}

QHash<QByteArray, QDateTime> CopiedSecrets::unexpired() const
{
    QHash<QByteArray, QDateTime> digests;
    const QDateTime now = m_clock();
    // A missing or malformed file yields an empty array. An entry without a digest has an empty
    // hex, and one without an expiry falls to 1970, so both are dropped below.
    const QJsonArray entries = QJsonDocument::fromJson(readAll(path(digestFile))).array();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QByteArray hex = entry.value(QStringLiteral("digest")).toString().toLatin1();
        const QDateTime until = QDateTime::fromMSecsSinceEpoch(qint64(entry.value(QStringLiteral("until")).toDouble()), Qt::UTC);
        if (!hex.isEmpty() && until > now)
            digests.insert(hex, until);
    }
    return digests;
}

void CopiedSecrets::save(const QHash<QByteArray, QDateTime> &digests) const
{
    QJsonArray entries;
    for (auto entry = digests.cbegin(); entry != digests.cend(); ++entry) {
        entries.append(QJsonObject{{QStringLiteral("digest"), QString::fromLatin1(entry.key())},
                                   {QStringLiteral("until"), double(entry.value().toMSecsSinceEpoch())}});
    }
    QSaveFile file(path(digestFile));
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Set on the temporary file before the digests are written and commit() moves it into place.
    file.setPermissions(ownerOnly);
    file.write(QJsonDocument(entries).toJson(QJsonDocument::Compact));
    file.commit();
}
