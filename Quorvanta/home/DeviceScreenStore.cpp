#include "home/DeviceScreenStore.h"

#include "adb/ADBManager.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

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
    const auto png = co_await m_adb.screencap(serial);
    if (self && png && generation == m_generation) {
        QFuture<Shrunk> shrinking = QtConcurrent::run(shrinkIfChanged, *png, m_lastDigest);
        shrunk = co_await shrinking;
    }
    if (!self)
        co_return;
    m_capturing = false;
    const bool current = generation == m_generation;
    if (current && shrunk) {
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

DeviceScreenStore::Shrunk DeviceScreenStore::shrinkIfChanged(const QByteArray &encoded, const QByteArray &previousDigest)
{
    Shrunk shrunk{QCryptographicHash::hash(encoded, QCryptographicHash::Sha1), std::nullopt};
    if (shrunk.digest != previousDigest)
        shrunk.picture = downscale(encoded, maxEdge);
    return shrunk;
}

std::optional<QImage> DeviceScreenStore::downscale(const QByteArray &encoded, int maxEdge)
{
    QBuffer buffer;
    buffer.setData(encoded);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (std::max(image.width(), image.height()) > maxEdge)
        image = image.scaled(maxEdge, maxEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
