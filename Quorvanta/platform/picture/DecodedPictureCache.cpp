#include "platform/picture/DecodedPictureCache.h"

namespace {

// Thumbnails of a gallery's screens and more: about 130 photos at the smallest decode.
constexpr qint64 sharedCapacity = 64LL * 1024 * 1024;

bool covers(QSize decodedAt, QSize wanted)
{
    return !decodedAt.isValid()
        || (wanted.isValid() && decodedAt.width() >= wanted.width() && decodedAt.height() >= wanted.height());
}

bool isWhole(const DecodedPicture &decoded)
{
    return decoded.fullSize.isValid() && decoded.image.size() == decoded.fullSize;
}

QSize decodedSize(QSize fit)
{
    if (!fit.isValid())
        return fit;
    return fit.expandedTo(QSize(DecodedPictureCache::smallestDecode, DecodedPictureCache::smallestDecode));
}

DecodedPicture fittedInto(DecodedPicture decoded, QSize fit)
{
    const QSize size = decoded.image.size();
    if (fit.isValid() && !decoded.image.isNull() && (size.width() > fit.width() || size.height() > fit.height()))
        decoded.image = decoded.image.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return decoded;
}

qint64 bytesOf(const DecodedPicture &decoded)
{
    return decoded.image.sizeInBytes();
}

} // namespace

DecodedPictureCache::DecodedPictureCache(qint64 capacityBytes)
    : m_capacity(capacityBytes)
{
}

DecodedPictureCache &DecodedPictureCache::shared()
{
    // Never destroyed: worker threads may still ask for pictures while the program ends.
    static auto *cache = new DecodedPictureCache(sharedCapacity);
    return *cache;
}

DecodedPicture DecodedPictureCache::fitted(const PictureIdentity &picture, QSize fit, const Decode &decode)
{
    std::promise<DecodedPicture> promise;
    std::shared_future<DecodedPicture> underWay;
    std::list<Decoding>::iterator ours;
    const QSize decodeAt = decodedSize(fit);
    {
        const std::lock_guard lock(m_mutex);
        if (const DecodedPicture *kept = keptFor(picture, fit))
            return fittedInto(*kept, fit);
        if (const auto decoding = decodingFor(picture, fit); decoding != m_decoding.end())
            underWay = decoding->result;
        else
            ours = m_decoding.insert(m_decoding.end(), {picture, decodeAt, promise.get_future().share()});
    }
    if (underWay.valid())
        return fittedInto(underWay.get(), fit);

    const DecodedPicture decoded = decode(decodeAt);
    {
        const std::lock_guard lock(m_mutex);
        keep(picture, decodeAt, decoded);
        m_decoding.erase(ours);
    }
    promise.set_value(decoded);
    return fittedInto(decoded, fit);
}

const DecodedPicture *DecodedPictureCache::keptFor(const PictureIdentity &picture, QSize fit)
{
    for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
        if (kept->picture == picture && (covers(kept->fit, fit) || isWhole(kept->decoded))) {
            m_kept.splice(m_kept.begin(), m_kept, kept);
            return &m_kept.front().decoded;
        }
    }
    return nullptr;
}

std::list<DecodedPictureCache::Decoding>::iterator DecodedPictureCache::decodingFor(const PictureIdentity &picture, QSize fit)
{
    return std::find_if(m_decoding.begin(), m_decoding.end(),
                        [&](const Decoding &decoding) { return decoding.picture == picture && covers(decoding.fit, fit); });
}

void DecodedPictureCache::keep(const PictureIdentity &picture, QSize fit, const DecodedPicture &decoded)
{
    // A picture larger than a quarter of the cache would push out the many it is kept for.
    const qint64 bytes = bytesOf(decoded);
    if (decoded.image.isNull() || bytes > m_capacity / 4)
        return;
    // What the new picture serves leaves, as does the least recently used beyond the capacity.
    m_kept.remove_if([&](const Kept &kept) {
        const bool served = kept.picture == picture && covers(fit, kept.fit);
        if (served)
            m_keptBytes -= bytesOf(kept.decoded);
        return served;
    });
    m_kept.push_front({picture, fit, decoded});
    m_keptBytes += bytes;
    while (m_keptBytes > m_capacity) {
        m_keptBytes -= bytesOf(m_kept.back().decoded);
        m_kept.pop_back();
    }
}
