#pragma once

#include "gallery/GalleryStore.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One picture of the gallery as its cell shows it (GalleryStore::photoAt), read again whenever
// the store changes that picture, the listing or the selection.
class GalleryPhotoEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GalleryStore *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QVariantMap photo READ photo NOTIFY photoChanged)

public:
    using QObject::QObject;

    GalleryStore *store() const { return m_store; }
    void setStore(GalleryStore *store);
    int index() const { return m_index; }
    void setIndex(int index);
    QVariantMap photo() const { return m_photo; }

signals:
    void storeChanged();
    void indexChanged();
    void photoChanged();

private:
    void reread();

    QPointer<GalleryStore> m_store;
    int m_index = -1;
    QVariantMap m_photo;
};
