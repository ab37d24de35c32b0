#pragma once

#include "platform/picture/DecodedPicture.h"
#include "platform/picture/PictureIdentity.h"

#include <QSize>

#include <functional>
#include <future>
#include <list>
#include <mutex>

// Each picture decoded once: a request for a picture already decoded, or being decoded, at the
// same or a larger size takes that picture scaled down (waiting for the decode under way) instead
// of decoding it again. Decoded pictures are kept, the least recently used leaving first, up to a
// number of bytes. Pictures are told apart by their identity, so a changed file is decoded anew.
// Thread-safe; a request may block its (worker) thread until a decode ends.
class DecodedPictureCache
{
public:
    using Decode = std::function<DecodedPicture(QSize fit)>;

    // Pictures are decoded at least this large, so every view that shows a photo small shares one
    // decode.
    static constexpr int smallestDecode = 400;

    explicit DecodedPictureCache(qint64 capacityBytes);
    // The application's cache.
    static DecodedPictureCache &shared();

    // The picture no larger than fit (the whole picture when fit is invalid), from what was
    // decoded before or by the decode under way, else decoded now by `decode` (at no less than
    // smallestDecode). Refusals are handed to the requests waiting for them but not kept.
    DecodedPicture fitted(const PictureIdentity &picture, QSize fit, const Decode &decode);

private:
    struct Kept
    {
        PictureIdentity picture;
        QSize fit;
        DecodedPicture decoded;
    };
    struct Decoding
    {
        PictureIdentity picture;
        QSize fit;
        std::shared_future<DecodedPicture> result;
    };

    // Called locked.
    const DecodedPicture *keptFor(const PictureIdentity &picture, QSize fit);
    std::list<Decoding>::iterator decodingFor(const PictureIdentity &picture, QSize fit);
    void keep(const PictureIdentity &picture, QSize fit, const DecodedPicture &decoded);

    const qint64 m_capacity;
    std::mutex m_mutex;
    std::list<Kept> m_kept;  // the most recently used first
    qint64 m_keptBytes = 0;
    std::list<Decoding> m_decoding;
};
