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
    // Decodes the picture no larger than `fit`; it may come smaller when that is cheaper (a HEIC's
    // own thumbnail, say), as long as it covers `shown`, the size the caller shows it at.
    using Decode = std::function<DecodedPicture(QSize fit, QSize shown)>;

    // Pictures are decoded at least this large, so every view that shows a photo small shares one
    // decode.
    static constexpr int smallestDecode = 400;

    explicit DecodedPictureCache(qint64 capacityBytes);
    // The application's cache.
    static DecodedPictureCache &shared();

    // The picture no larger than fit (the whole picture when fit is invalid), from what was
    // decoded before or by the decode under way, else decoded now by `decode` (at no less than
    // smallestDecode). Refusals, and a decode that throws, are handed to the requests waiting for
    // them but not kept: a later request decodes again.
    DecodedPicture fitted(const PictureIdentity &picture, QSize fit, const Decode &decode);

private:
    // A decoded picture with the sizes it serves: every fit within `covers`, and more where the
    // picture itself is large enough.
    struct Decoded
    {
        DecodedPicture picture;
        QSize covers;
    };
    struct Kept
    {
        PictureIdentity picture;
        Decoded decoded;
    };
    struct Decoding
    {
        PictureIdentity picture;
        QSize fit;
        std::shared_future<Decoded> result;
    };

    // Decodes the picture for the request registered as `ours`, whose waiters `done` tells.
    Decoded decodeNow(const PictureIdentity &picture, std::list<Decoding>::iterator ours, std::promise<Decoded> &done,
                      QSize fit, const Decode &decode);
    static bool serves(const Decoded &decoded, QSize fit);
    // Called locked.
    const Decoded *keptFor(const PictureIdentity &picture, QSize fit);
    std::list<Decoding>::iterator decodingFor(const PictureIdentity &picture, QSize fit);
    void keep(const PictureIdentity &picture, const Decoded &decoded);

    const qint64 m_capacity;
    std::mutex m_mutex;
    std::list<Kept> m_kept;  // the most recently used first
    qint64 m_keptBytes = 0;
    std::list<Decoding> m_decoding;
};
