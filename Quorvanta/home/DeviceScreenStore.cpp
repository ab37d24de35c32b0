#include "home/DeviceScreenStore.h"

#include "adb/ADBManager.h"

#include <QBuffer>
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
    std::optional<QImage> picture;
    const auto png = co_await m_adb.screencap(serial);
    if (self && png && generation == m_generation) {
        const QByteArray bytes = *png;
        QFuture<std::optional<QImage>> shrinking = QtConcurrent::run([bytes] { return downscale(bytes, maxEdge); });
        picture = co_await shrinking;
    }
    if (!self)
        co_return;
    m_capturing = false;
    const bool current = generation == m_generation;
    if (current && picture)
        setImage(*picture);
    emit captureFinished();
    if (current)
        m_nextCapture.start(m_pause);
    else
        requestCapture();
}

void DeviceScreenStore::setImage(const QImage &image)
{
    m_image = image;
    ++m_imageRevision;
    emit imageChanged();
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
