#pragma once

#include "platform/UniqueFd.h"
#include "platform/picture/DecodedPicture.h"
#include "platform/picture/PictureDecoderProcess.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

// The picture decoder programs of this process: at most two run at once, each under its own
// memory cap, so pictures in flight hold at most about a gigabyte together; each decodes up to two
// pictures at once. A decoder is started at the first picture and reused; one that crashed, hit
// its cap or hung is replaced at the next picture. A picture whose decode failed or was refused
// while it shared its decoder (with another picture, or with what earlier ones left in its memory)
// is tried once more alone in a new decoder, so a picture that brings its decoder down or fills it
// costs only its own placeholder. Thread-safe; a decode blocks its (worker) thread until done.
class PictureDecoderPool
{
public:
    static constexpr int mostDecoders = 2;

    // A decoder that takes longer than `deadline` for one picture is stopped; at most `decoders`
    // (up to mostDecoders) run at once.
    explicit PictureDecoderPool(QString program, std::chrono::milliseconds deadline = defaultDeadline(),
                                int decoders = mostDecoders);
    // The application's pool, running the program installed beside it.
    static PictureDecoderPool &shared();
    // Where the decoder program is, seen from the running program.
    static QString installedProgram();
    // How long one picture may take: a 200-megapixel HEIC grid decodes tile by tile in seconds.
    static std::chrono::milliseconds defaultDeadline();

    // The picture whose bytes are in `bytes` (a sealed memfd, or the picture's own file) decoded
    // by a decoder, or the decoder's failure; smaller than fit, down to `shown`, where that is
    // cheaper (a HEIC's own thumbnail).
    tl::expected<DecodedPicture, PictureDecoderProcess::Failure> tryDecode(int bytes, QSize fit, QSize shown = {});
    // The picture of these bytes; a failed decoder costs this picture (a refusal whose reason
    // says what happened to the decoder).
    DecodedPicture decode(const QByteArray &bytes, QSize fit);
    static DecodedPicture pictureOf(tl::expected<DecodedPicture, PictureDecoderProcess::Failure> outcome);

    // Ends the decoders and refuses every picture from now on, those waiting for a decoder too:
    // the application is quitting.
    void close();

    // The process ids of the decoders started and not yet known to have ended (for tests).
    QList<qint64> runningDecoders();

private:
    using Outcome = tl::expected<DecodedPicture, PictureDecoderProcess::Failure>;
    struct Slot
    {
        std::shared_ptr<PictureDecoderProcess> process;
        std::array<bool, PictureDecoderProcess::lanes> busy{};
        // The picture on the lane has had company on its decoder.
        std::array<bool, PictureDecoderProcess::lanes> accompanied{};
        // The process has answered a picture: what that left in its memory is company too.
        bool served = false;
        // Both lanes are held for one picture.
        bool alone = false;
        // The process's id while it may run, readable without the lock.
        std::atomic<qint64> pid{0};
    };
    // One lane of a decoder, held for one picture.
    struct Lease
    {
        Slot *slot;
        int lane;
        std::shared_ptr<PictureDecoderProcess> process;
    };

    Outcome decodeOnce(int bytes, QSize fit, QSize shown, bool alone, bool *accompanied);
    std::optional<Lease> acquire(bool alone, QString *why);
    // A slot and lane free for a picture (both of a slot's lanes when alone); called locked.
    std::optional<std::pair<Slot *, int>> freeLane(bool alone);
    // Gives the lane back; whether its picture had company meanwhile.
    bool release(const Lease &lease, bool failed);
    static void replace(Slot &slot, std::shared_ptr<PictureDecoderProcess> process);

    const QString m_program;
    const std::chrono::milliseconds m_deadline;
    const int m_decoders;
    std::mutex m_mutex;
    std::condition_variable m_freed;
    std::array<Slot, mostDecoders> m_slots;
    bool m_closed = false;
};
