#pragma once

#include <QtGlobal>

// The memory that pictures from outside may take while they are decoded: each decode plans its
// peak (decoder buffers included) within perDecode before it starts, and the decodes of the whole
// process hold at most inFlight together; one that would pass it waits on its worker thread until
// others are done. Thread-safe.
class PictureBudget
{
public:
    static constexpr qint64 perDecode = 512LL * 1024 * 1024;
    static constexpr qint64 inFlight = 1024LL * 1024 * 1024;
    // The largest picture handed out whole (a 200-megapixel photo at half its sides): the editor
    // holds it, an edited copy and the copies it shows within one decode's budget.
    static constexpr qint64 largestPicture = 200LL * 1024 * 1024;
    // The largest picture file read: a 200-megapixel photo of a current phone is well under it.
    static constexpr qint64 largestFile = 128LL * 1024 * 1024;

    // Bytes taken from the budget for one decode, given back when it ends.
    class Reservation
    {
    public:
        Reservation(Reservation &&other) noexcept;
        Reservation &operator=(Reservation &&) = delete;
        Reservation(const Reservation &) = delete;
        ~Reservation();

    private:
        friend class PictureBudget;
        explicit Reservation(qint64 bytes) : m_bytes(bytes) {}
        qint64 m_bytes;
    };

    // Takes the bytes (at most perDecode), waiting while the decodes in flight hold too many.
    static Reservation reserve(qint64 bytes);
    // The bytes the decodes in flight hold now.
    static qint64 held();

private:
    static void release(qint64 bytes);
};
