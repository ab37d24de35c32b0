#include "platform/picture/PictureDecoderPool.h"

#include "platform/ProgramFolder.h"

#include <QDir>

namespace {

using Kind = PictureDecoderProcess::Failure::Kind;

// A sanitized build takes minutes where a plain one takes seconds.
#ifdef QUORVANTA_SANITIZED_HEAP
constexpr std::chrono::seconds deadline{600};
#else
constexpr std::chrono::seconds deadline{120};
#endif

} // namespace

PictureDecoderPool::PictureDecoderPool(QString program, std::chrono::milliseconds deadline)
    : m_program(std::move(program))
    , m_deadline(deadline)
{
}

PictureDecoderPool &PictureDecoderPool::shared()
{
    // Never destroyed: decoders still at work when the program ends see their socket close.
    static auto *pool = new PictureDecoderPool(installedProgram());
    return *pool;
}

QString PictureDecoderPool::installedProgram()
{
    return QDir(ProgramFolder::path()).absoluteFilePath(QStringLiteral(QUORVANTA_PICTURE_DECODER));
}

std::chrono::milliseconds PictureDecoderPool::defaultDeadline()
{
    return deadline;
}

PictureDecoderPool::Slot &PictureDecoderPool::acquire()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        for (Slot &slot : m_slots) {
            if (!slot.busy) {
                slot.busy = true;
                return slot;
            }
        }
        m_freed.wait(lock);
    }
}

void PictureDecoderPool::release(Slot &slot)
{
    {
        const std::lock_guard lock(m_mutex);
        slot.busy = false;
    }
    m_freed.notify_one();
}

DecodedPicture PictureDecoderPool::decode(const QByteArray &bytes, QSize fit)
{
    Slot &slot = acquire();
    DecodedPicture decoded = decodeIn(slot, bytes, fit);
    release(slot);
    return decoded;
}

DecodedPicture PictureDecoderPool::decodeIn(Slot &slot, const QByteArray &bytes, QSize fit)
{
    // A decoder that ended while idle never saw the request: a new one gets it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (slot.process && slot.process->hasEnded())
            replace(slot, nullptr);
        if (!slot.process) {
            QString why;
            replace(slot, PictureDecoderProcess::start(m_program, &why));
            if (!slot.process)
                return DecodedPicture::refused(why);
        }
        auto outcome = slot.process->decode(bytes, fit, m_deadline);
        if (outcome)
            return std::move(*outcome);
        replace(slot, nullptr);
        if (outcome.error().kind != Kind::EndedUnasked)
            return DecodedPicture::refused(outcome.error().reason);
    }
    return DecodedPicture::refused(QStringLiteral("the picture decoder ended before it read the picture"));
}

void PictureDecoderPool::replace(Slot &slot, std::unique_ptr<PictureDecoderProcess> process)
{
    slot.pid = process ? process->pid() : 0;
    slot.process = std::move(process);
}

QList<qint64> PictureDecoderPool::runningDecoders()
{
    QList<qint64> running;
    for (const Slot &slot : m_slots)
        if (const qint64 pid = slot.pid)
            running.append(pid);
    return running;
}
