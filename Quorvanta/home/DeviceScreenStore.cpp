#include "home/DeviceScreenStore.h"

#include "adb/ADBManager.h"
#include "home/ShrinkingPngReader.h"
#include "platform/PhonePicture.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace {

// Every screenshot is decoded on this one thread, kept for the program's life: spread over the
// shared pool's threads, each would keep freed memory of its own in its allocator arena.
QThreadPool &decodingThread()
{
    static QThreadPool *const thread = [] {
        auto *pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(-1);
        return pool;
    }();
    return *thread;
}

} // namespace

DeviceScreenStore::DeviceScreenStore(QObject *parent)
    : DeviceScreenStore(ADBManager::shared(), defaultPause, parent)
{
}

DeviceScreenStore::DeviceScreenStore(ADBManager &adb, std::chrono::milliseconds pause, QObject *parent)
    : QObject(parent)
    , m_adb(adb)
    , m_pause(pause)
{
    m_nextCapture.setSingleShot(true);
    m_nextCapture.setTimerType(Qt::PreciseTimer);
    connect(&m_nextCapture, &QTimer::timeout, this, &DeviceScreenStore::requestCapture);
}

void DeviceScreenStore::start(const QString &serial)
{
    if (m_currentSerial == serial)
        return;
    stop();
    // Another phone's first screenshot is shown even when its bytes match the last one seen.
    if (serial != m_imageSerial)
        m_lastDigest.clear();
    m_currentSerial = serial;
    emit currentSerialChanged();
    requestCapture();
}

void DeviceScreenStore::stop()
{
    ++m_generation;
    m_nextCapture.stop();
    if (!m_currentSerial)
        return;
    m_currentSerial.reset();
    emit currentSerialChanged();
}

void DeviceScreenStore::requestCapture()
{
    // A capture still running for an older loop hands over to this one when it ends.
    if (m_capturing || !m_currentSerial)
        return;
    capture(*m_currentSerial, m_generation);
}

QCoro::Task<> DeviceScreenStore::capture(QString serial, quint64 generation)
{
    QPointer<DeviceScreenStore> self(this);
    m_capturing = true;
    std::optional<Shrunk> shrunk;
    const QSize shrunkFor = m_shownSize;
    const auto png = co_await m_adb.screencap(serial);
    if (self && png && generation == m_generation) {
        QFuture<Shrunk> shrinking = QtConcurrent::run(&decodingThread(), shrinkIfChanged, *png, m_lastDigest, shrunkFor);
        shrunk = co_await shrinking;
    }
    if (!self)
        co_return;
    m_capturing = false;
    const bool current = generation == m_generation;
    if (current && shrunk) {
        // Shrunk for a size the page no longer shows: the same bytes are shrunk again next time.
        if (shrunkFor == m_shownSize)
            m_lastDigest = shrunk->digest;
        if (shrunk->picture)
            setImage(*shrunk->picture, serial);
    }
    emit captureFinished();
    if (current)
        m_nextCapture.start(m_pause);
    else
        requestCapture();
}

void DeviceScreenStore::setShownSize(QSize size)
{
    if (size == m_shownSize)
        return;
    m_shownSize = size;
    // The next screenshot is shrunk to the new size even when the screen stands still.
    m_lastDigest.clear();
    emit shownSizeChanged();
}

void DeviceScreenStore::setImage(const QImage &image, const QString &serial)
{
    m_image = image;
    emit imageChanged();
    if (serial == m_imageSerial)
        return;
    m_imageSerial = serial;
    ++m_phoneRevision;
    emit phoneRevisionChanged();
}

DeviceScreenStore::Shrunk DeviceScreenStore::shrinkIfChanged(const QByteArray &encoded, const QByteArray &previousDigest,
                                                              QSize shown)
{
    Shrunk shrunk{QCryptographicHash::hash(encoded, QCryptographicHash::Sha1), std::nullopt};
    if (shrunk.digest != previousDigest)
        shrunk.picture = downscale(encoded, maxEdge, shown);
    return shrunk;
}

std::optional<QImage> DeviceScreenStore::downscale(const QByteArray &encoded, int maxEdge, QSize shown)
{
    // Phones send their screens as PNG.
    if (ShrinkingPngReader::canRead(encoded))
        return ShrinkingPngReader::read(encoded, shown, maxEdge);
    QImage image = PhonePicture::decode(encoded, QSize(maxEdge, maxEdge));
    if (image.isNull())
        return std::nullopt;
    const QSize size = ShrinkingPngReader::shrunkSize(image.size(), shown, maxEdge);
    if (size != image.size())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
