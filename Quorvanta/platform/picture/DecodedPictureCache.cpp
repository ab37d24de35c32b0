#include "platform/picture/DecodedPictureCache.h"

#include "platform/picture/PictureFit.h"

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

// Whether the picture is at least as large as the picture is shown within `wanted`.
bool isLargeEnough(const DecodedPicture &decoded, QSize wanted)
{
    if (!wanted.isValid() || !decoded.fullSize.isValid() || decoded.image.isNull())
        return false;
    const QSize shown = PictureFit::within(decoded.fullSize, wanted);
    return decoded.image.width() >= shown.width() && decoded.image.height() >= shown.height();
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

bool DecodedPictureCache::serves(const Decoded &decoded, QSize fit)
{
    return covers(decoded.covers, fit) || isWhole(decoded.picture) || isLargeEnough(decoded.picture, fit);
}

DecodedPicture DecodedPictureCache::fitted(const PictureIdentity &picture, QSize fit, const Decode &decode)
{
    // A decode under way may give a picture smaller than it was asked for (a thumbnail for a
    // smaller view): a request it does not serve then asks again.
    for (;;) {
        std::promise<Decoded> done;
        std::shared_future<Decoded> underWay;
        std::list<Decoding>::iterator ours;
        {
            const std::lock_guard lock(m_mutex);
            if (const Decoded *kept = keptFor(picture, fit))
                return fittedInto(kept->picture, fit);
            if (const auto decoding = decodingFor(picture, fit); decoding != m_decoding.end())
                underWay = decoding->result;
            else
                ours = m_decoding.insert(m_decoding.end(), {picture, decodedSize(fit), done.get_future().share()});
        }
        if (!underWay.valid())
            return fittedInto(decodeNow(picture, ours, done, fit, decode).picture, fit);
        const Decoded &decoded = underWay.get();
        if (decoded.picture.image.isNull() || serves(decoded, fit))
            return fittedInto(decoded.picture, fit);
    }
}

DecodedPictureCache::Decoded DecodedPictureCache::decodeNow(const PictureIdentity &picture, std::list<Decoding>::iterator ours,
                                                            std::promise<Decoded> &done, QSize fit, const Decode &decode)
{
    const QSize decodeAt = decodedSize(fit);
    Decoded decoded;
    try {
        decoded.picture = decode(decodeAt, fit);
    } catch (...) {
        {
            const std::lock_guard lock(m_mutex);
            m_decoding.erase(ours);
        }
        done.set_exception(std::current_exception());
        throw;
    }
    // A picture that came smaller than asked for serves the size its caller shows, no larger.
    const bool reached = !decoded.picture.fullSize.isValid() || isWhole(decoded.picture) || isLargeEnough(decoded.picture, decodeAt);
    decoded.covers = reached ? decodeAt : fit;
    {
        const std::lock_guard lock(m_mutex);
        keep(picture, decoded);
        m_decoding.erase(ours);
    }
    done.set_value(decoded);
    return decoded;
}

const DecodedPictureCache::Decoded *DecodedPictureCache::keptFor(const PictureIdentity &picture, QSize fit)
{
    for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
        if (kept->picture == picture && serves(kept->decoded, fit)) {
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

void DecodedPictureCache::keep(const PictureIdentity &picture, const Decoded &decoded)
{
    // A picture larger than a quarter of the cache would push out the many it is kept for.
    const qint64 bytes = bytesOf(decoded.picture);
    if (decoded.picture.image.isNull() || bytes > m_capacity / 4)
        return;
    // What the new picture serves leaves, as does the least recently used beyond the capacity.
    m_kept.remove_if([&](const Kept &kept) {
        const bool served = kept.picture == picture && covers(decoded.covers, kept.decoded.covers);
        if (served)
            m_keptBytes -= bytesOf(kept.decoded.picture);
        return served;
    });
    m_kept.push_front({picture, decoded});
    m_keptBytes += bytes;
    while (m_keptBytes > m_capacity) {
        m_keptBytes -= bytesOf(m_kept.back().decoded.picture);
        m_kept.pop_back();
    }
}
