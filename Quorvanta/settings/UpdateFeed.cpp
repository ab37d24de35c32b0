/*
 * Verifies a feed's signature, extracts the release it covers and ranks that release against a
 * given version and build. read goes from the outer JSON object to the signature and only then
 * into the signed text, so the fields of the Release it returns come from verified bytes. isNewer
 * just compares and does not look at the page.
 */
#include "settings/UpdateFeed.h"

#include "settings/Ed25519.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVersionNumber>

namespace UpdateFeed {

tl::expected<Release, Fault> read(const QByteArray &feed, const QByteArray &publicKey)
{
    // Input that is not a JSON object gives an empty object here, which the string test below
    // turns into Malformed.
    const QJsonObject envelope = QJsonDocument::fromJson(feed).object();
    const QJsonValue signedText = envelope.value(QStringLiteral("release"));
    const QJsonValue signature = envelope.value(QStringLiteral("signature"));
    if (!signedText.isString() || !signature.isString())
        return tl::unexpected(Fault::Malformed);
    // A signature that is not strict base64 ends as BadSignature, not Malformed.
    const auto signatureBytes = QByteArray::fromBase64Encoding(signature.toString().toLatin1(),
                                                               QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray message = signedText.toString().toUtf8();
    if (!signatureBytes || !Ed25519::verify(publicKey, message, *signatureBytes))
        return tl::unexpected(Fault::BadSignature);

    const QJsonObject release = QJsonDocument::fromJson(message).object();
    const QString version = release.value(QStringLiteral("version")).toString();
    const QUrl page(release.value(QStringLiteral("page")).toString(), QUrl::StrictMode);
    if (QVersionNumber::fromString(version).isNull() || !page.isValid() || page.scheme() != QLatin1StringView("https")
        || page.host().isEmpty())
        return tl::unexpected(Fault::Malformed);
    return Release{version, release.value(QStringLiteral("build")).toString(), page};
}

bool isNewer(const Release &release, const QString &version, const QString &build)
{
    // Normalizing drops trailing zeros, so 1.2 and 1.2.0 tie and the build decides; 1.10 beats 1.9
    // because segments compare as numbers.
    const int order = QVersionNumber::compare(QVersionNumber::fromString(release.version).normalized(),
                                              QVersionNumber::fromString(version).normalized());
    if (order != 0)
        return order > 0;
    // With equal versions, build 105 beats 98, but a build on either side that is empty or not a
    // whole number makes the answer false.
    bool releaseBuildIsNumber = false;
    bool buildIsNumber = false;
    const qlonglong releaseBuild = release.build.toLongLong(&releaseBuildIsNumber);
    const qlonglong runningBuild = build.toLongLong(&buildIsNumber);
    return releaseBuildIsNumber && buildIsNumber && releaseBuild > runningBuild;
}

} // namespace UpdateFeed
