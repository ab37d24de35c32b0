#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <tl/expected.hpp>

// The update feed: a JSON object whose "release" member is the text of the signed release
// description ({"version", "build", "page"}) and whose "signature" member is the base64 Ed25519
// signature of that text's UTF-8 bytes.
namespace UpdateFeed {

struct Release
{
    QString version;
    QString build;
    QUrl page;
};

enum class Fault { Malformed, BadSignature };

// The signed release, once the signature verifies with `publicKey` and the page is HTTPS.
tl::expected<Release, Fault> read(const QByteArray &feed, const QByteArray &publicKey);
// Whether `release` comes after the running version: by version number, then by build number.
bool isNewer(const Release &release, const QString &version, const QString &build);

} // namespace UpdateFeed
