#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

// One phone picture of the gallery: a new id at every listing, its phone path, its modification
// time and, once pulled, its cached copy.
struct GalleryPhoto
{
    QUuid id;
    QString remote;
    double date = 0;  // seconds since 1970
    QString localPath;  // empty until the cached copy exists

    // The last non-empty "/"-separated part of the phone path.
    QString fileName() const;
    bool hasFile() const { return !localPath.isEmpty(); }

    bool operator==(const GalleryPhoto &) const = default;
};

// The photos of one day (or the undated ones), in listing order.
struct GallerySection
{
    QString id;  // the day's start as ISO 8601 in UTC, or "undated"
    QString label;
    QList<GalleryPhoto> photos;

    bool operator==(const GallerySection &) const = default;
};

Q_DECLARE_METATYPE(GalleryPhoto)
