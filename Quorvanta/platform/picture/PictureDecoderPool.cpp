#include "platform/picture/PictureDecoderPool.h"

#include "platform/ProgramFolder.h"
#include "platform/picture/SealedMemory.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstring>
#include <span>

namespace {

using Failure = PictureDecoderProcess::Failure;
using Kind = Failure::Kind;

// A sanitized build takes minutes where a plain one takes seconds.
#ifdef QUORVANTA_SANITIZED_HEAP
constexpr std::chrono::seconds deadline{600};
#else
constexpr std::chrono::seconds deadline{120};
#endif

bool noPicture(const tl::expected<DecodedPicture, Failure> &outcome)
{
    return !outcome || outcome->image.isNull();
}

} // namespace

PictureDecoderPool::PictureDecoderPool(QString program, std::chrono::milliseconds deadline, int decoders)
    : m_program(std::move(program))
    , m_deadline(deadline)
    , m_decoders(std::clamp(decoders, 1, mostDecoders))
{
}

PictureDecoderPool &PictureDecoderPool::shared()
{
    // Never destroyed: decoders still at work when the program ends see their sockets close.
    static auto *pool = [] {
        auto *created = new PictureDecoderPool(installedProgram());
        // Pictures still asked for as the application quits would hold up its end.
        if (QCoreApplication *application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, application, [created] { created->close(); });
        return created;
    }();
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

DecodedPicture PictureDecoderPool::decode(const QByteArray &bytes, QSize fit)
{
    // Shared before a lane is taken, so no decoder waits for the copy.
    const UniqueFd shared = SealedMemory::copyOf(bytes.constData(), size_t(bytes.size()));
    if (!shared.isValid())
        return DecodedPicture::refused(QStringLiteral("no memory to share the picture: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    return pictureOf(tryDecode(shared.get(), fit));
}

DecodedPicture PictureDecoderPool::pictureOf(tl::expected<DecodedPicture, Failure> outcome)
{
    return outcome ? std::move(*outcome) : DecodedPicture::refused(outcome.error().reason);
}

tl::expected<DecodedPicture, Failure> PictureDecoderPool::tryDecode(int bytes, QSize fit, QSize shown)
{
    bool accompanied = false;
    Outcome outcome = decodeOnce(bytes, fit, shown, false, &accompanied);
    // Its company may have brought the decoder down, or taken the memory it needed; a hang is
    // not waited for twice.
    if (accompanied && noPicture(outcome) && (outcome || outcome.error().kind != Kind::TimedOut))
        outcome = decodeOnce(bytes, fit, shown, true, &accompanied);
    return outcome;
}

PictureDecoderPool::Outcome PictureDecoderPool::decodeOnce(int bytes, QSize fit, QSize shown, bool alone, bool *accompanied)
{
    // A decoder that ended before it took the picture (gone idle or retired) never saw it; one
    // that keeps ending so cannot start.
    constexpr int mostEndedUnasked = 3;
    for (int attempt = 1;; ++attempt) {
        QString why;
        const std::optional<Lease> lease = acquire(alone, &why);
        if (!lease)
            return tl::unexpected(Failure{Kind::Unusable, why});
        Outcome outcome = lease->process->decode(lease->lane, bytes, fit, shown, m_deadline);
        *accompanied = release(*lease, !outcome);
        if (outcome || outcome.error().kind != Kind::EndedUnasked || attempt == mostEndedUnasked)
            return outcome;
    }
}

std::optional<std::pair<PictureDecoderPool::Slot *, int>> PictureDecoderPool::freeLane(bool alone)
{
    const auto running = std::span(m_slots).first(size_t(m_decoders));
    const auto busyLanes = [](const Slot &slot) { return std::count(slot.busy.cbegin(), slot.busy.cend(), true); };
    // An idle decoder first, so two pictures at once each have a cap of their own.
    for (Slot &slot : running)
        if (!slot.alone && busyLanes(slot) == 0)
            return std::pair(&slot, 0);
    if (alone)
        return std::nullopt;
    for (Slot &slot : running)
        for (int lane = 0; lane < PictureDecoderProcess::lanes; ++lane)
            if (!slot.alone && !slot.busy[size_t(lane)])
                return std::pair(&slot, lane);
    return std::nullopt;
}

std::optional<PictureDecoderPool::Lease> PictureDecoderPool::acquire(bool alone, QString *why)
{
    std::unique_lock lock(m_mutex);
    std::optional<std::pair<Slot *, int>> free;
    m_freed.wait(lock, [&] { return m_closed || (free = freeLane(alone)).has_value(); });
    if (m_closed) {
        *why = QStringLiteral("the application is quitting");
        return std::nullopt;
    }
    auto [slot, lane] = *free;
    // A picture tried again alone gets a decoder of its own, not one holding what earlier
    // pictures left behind.
    if (slot->process && (slot->process->hasEnded() || (alone && slot->served)))
        replace(*slot, nullptr);
    if (!slot->process) {
        replace(*slot, PictureDecoderProcess::start(m_program, why));
        if (!slot->process)
            return std::nullopt;
    }
    const bool company = slot->served || std::find(slot->busy.cbegin(), slot->busy.cend(), true) != slot->busy.cend();
    if (alone) {
        slot->alone = true;
        slot->busy.fill(true);
    } else {
        slot->busy[size_t(lane)] = true;
    }
    if (company)
        slot->accompanied.fill(true);
    return Lease{slot, lane, slot->process};
}

bool PictureDecoderPool::release(const Lease &lease, bool failed)
{
    bool accompanied;
    {
        const std::lock_guard lock(m_mutex);
        Slot &slot = *lease.slot;
        accompanied = slot.accompanied[size_t(lease.lane)];
        slot.accompanied[size_t(lease.lane)] = false;
        if (slot.alone) {
            slot.alone = false;
            slot.busy.fill(false);
        } else {
            slot.busy[size_t(lease.lane)] = false;
        }
        // A decoder that failed is gone; the next picture starts a new one.
        if (failed && slot.process == lease.process)
            replace(slot, nullptr);
        else if (slot.process == lease.process)
            slot.served = true;
    }
    m_freed.notify_all();
    return accompanied;
}

void PictureDecoderPool::replace(Slot &slot, std::shared_ptr<PictureDecoderProcess> process)
{
    slot.pid = process ? process->pid() : 0;
    slot.served = false;
    slot.process = std::move(process);
}

void PictureDecoderPool::close()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        for (Slot &slot : m_slots)
            if (slot.process)
                slot.process->end();
    }
    m_freed.notify_all();
}

QList<qint64> PictureDecoderPool::runningDecoders()
{
    QList<qint64> running;
    for (const Slot &slot : m_slots)
        if (const qint64 pid = slot.pid)
            running.append(pid);
    return running;
}
