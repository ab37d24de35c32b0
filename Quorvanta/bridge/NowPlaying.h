/*
 * Carries the media session as a plain value that compares member by member.
 */
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The phone's media session.
struct NowPlaying
{
    bool hasSession = false;
    bool playing = false;
    QString title;
    QString artist;
    QString album;
    QString app;
    std::optional<QString> art;  // base64 image

    static NowPlaying decode(const QJsonObject &json);
    // An album or app name alone does not make a track.
    bool hasTrack() const { return hasSession && (!title.isEmpty() || !artist.isEmpty()); }
    bool operator==(const NowPlaying &) const = default;
};
