/*
 * Keeps a snapshot of one store row for a cell. Store signals, a new store and a new index all end
 * in reread, which fetches the map again and signals only when it differs, so selecting another
 * picture leaves this cell's bindings alone.
 */
#include "gallery/GalleryPhotoEntry.h"

void GalleryPhotoEntry::setStore(GalleryStore *store)
{
    if (m_store == store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &GalleryStore::photosChanged, this, &GalleryPhotoEntry::reread);
        connect(m_store, &GalleryStore::selectionChanged, this, &GalleryPhotoEntry::reread);
        connect(m_store, &GalleryStore::photoChanged, this, [this](int index) {
            if (index == m_index)
                reread();
        });
    }
    emit storeChanged();
    reread();
}

void GalleryPhotoEntry::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit indexChanged();
    reread();
}

void GalleryPhotoEntry::reread()
{
    const QVariantMap photo = m_store ? m_store->photoAt(m_index) : QVariantMap();
    if (photo == m_photo)
        return;
    m_photo = photo;
    emit photoChanged();
}
