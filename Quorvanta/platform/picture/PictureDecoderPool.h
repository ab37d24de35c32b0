#pragma once

#include "platform/picture/DecodedPicture.h"
#include "platform/picture/PictureDecoderProcess.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

// The picture decoder programs of this process: at most two run at once, each under its own
// memory cap, so pictures in flight hold at most about a gigabyte together. A decoder is started
// at the first picture and reused; one that crashed, hit its cap or hung is replaced at the next
// picture. Thread-safe; a decode blocks its (worker) thread until it is done.
class PictureDecoderPool
{
public:
    static constexpr int mostDecoders = 2;

    // A decoder that takes longer than `deadline` for one picture is stopped.
    explicit PictureDecoderPool(QString program, std::chrono::milliseconds deadline = defaultDeadline());
    // The application's pool, running the program installed beside it.
    static PictureDecoderPool &shared();
    // Where the decoder program is, seen from the running program.
    static QString installedProgram();

    // How long one picture may take: a 200-megapixel HEIC grid decodes tile by tile in seconds.
    static std::chrono::milliseconds defaultDeadline();

    // The picture decoded by one of the decoders; a failed decoder costs this picture alone (a
    // refusal whose reason says what happened to the decoder).
    DecodedPicture decode(const QByteArray &bytes, QSize fit);

    // The process ids of the decoders started and not yet known to have ended (for tests).
    QList<qint64> runningDecoders();

private:
    struct Slot
    {
        std::unique_ptr<PictureDecoderProcess> process;
        // The process's id while it may run, readable beside the thread that uses the slot.
        std::atomic<qint64> pid{0};
        bool busy = false;
    };
    Slot &acquire();
    void release(Slot &slot);
    DecodedPicture decodeIn(Slot &slot, const QByteArray &bytes, QSize fit);
    static void replace(Slot &slot, std::unique_ptr<PictureDecoderProcess> process);

    const QString m_program;
    const std::chrono::milliseconds m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_freed;
    std::array<Slot, mostDecoders> m_slots;
};
