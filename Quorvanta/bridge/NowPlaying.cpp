/*
 * Builds the media session from a phone payload field by field; an absent or mistyped value
 * becomes false or empty, so decoding cannot fail as a whole.
 */
#include "bridge/NowPlaying.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

NowPlaying NowPlaying::decode(const QJsonObject &json)
{
    NowPlaying playing;
    playing.hasSession = boolean(json, QStringLiteral("hasSession")).value_or(false);
    playing.playing = boolean(json, QStringLiteral("playing")).value_or(false);
    playing.title = string(json, QStringLiteral("title")).value_or(QString());
    playing.artist = string(json, QStringLiteral("artist")).value_or(QString());
    playing.album = string(json, QStringLiteral("album")).value_or(QString());
    playing.app = string(json, QStringLiteral("app")).value_or(QString());
    // Stays optional, which keeps a missing image distinct from an empty string.
    playing.art = string(json, QStringLiteral("art"));
    return playing;
}
