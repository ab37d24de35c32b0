#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

class ADBManager;

// A small, regularly refreshed picture of one phone's screen: a screenshot over adb, shrunk on a
// worker thread, then a pause before the next one. One capture at a time, whatever starts and
// stops happen meanwhile; a capture that finishes after its loop was replaced is dropped. A phone
// whose screen stands still sends the same bytes every time: those are neither decoded nor
// published again, so nothing is redrawn. Pictures are decoded at the size the page draws them
// (shownSize), on one thread that every store shares.
class DeviceScreenStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A QImage (a variant for QML, which passes it to a ScreenPicture).
    Q_PROPERTY(QVariant image READ imageValue NOTIFY imageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    // Moves on when a phone's first picture is shown, so views fade that one in (and no other).
    Q_PROPERTY(int phoneRevision READ phoneRevision NOTIFY phoneRevisionChanged)
    Q_PROPERTY(QString currentSerial READ currentSerialText NOTIFY currentSerialChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY currentSerialChanged)
    // The size in device pixels that the page fills with the picture; none: maxEdge bounds it alone.
    Q_PROPERTY(QSize shownSize READ shownSize WRITE setShownSize NOTIFY shownSizeChanged)

public:
    static constexpr int maxEdge = 720;
    static constexpr std::chrono::milliseconds defaultPause{3000};

    explicit DeviceScreenStore(QObject *parent = nullptr);
    DeviceScreenStore(ADBManager &adb, std::chrono::milliseconds pause, QObject *parent = nullptr);

    // Starts capturing this phone unless it already does; the last picture stays until a new one lands.
    Q_INVOKABLE void start(const QString &serial);
    // Ends capturing; the picture stays.
    Q_INVOKABLE void stop();

    QImage image() const { return m_image; }
    QVariant imageValue() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }
    int phoneRevision() const { return m_phoneRevision; }
    std::optional<QString> currentSerial() const { return m_currentSerial; }
    bool isRunning() const { return m_currentSerial.has_value(); }
    bool isCapturing() const { return m_capturing; }
    QSize shownSize() const { return m_shownSize; }
    void setShownSize(QSize size);

    // The encoded picture decoded upright and shrunk so that it just covers `shown` (when given)
    // and its longer edge is at most maxEdge (never enlarged), in a format that draws without
    // conversion; nothing when it does not decode. A PNG is shrunk as it is read.
    static std::optional<QImage> downscale(const QByteArray &encoded, int maxEdge, QSize shown = {});

    // One screenshot as the worker leaves it: the digest of its bytes, and the shrunk picture
    // unless those bytes are the ones seen last (or do not decode).
    struct Shrunk
    {
        QByteArray digest;
        std::optional<QImage> picture;
    };
    static Shrunk shrinkIfChanged(const QByteArray &encoded, const QByteArray &previousDigest, QSize shown = {});

signals:
    void imageChanged();
    void phoneRevisionChanged();
    void currentSerialChanged();
    void shownSizeChanged();
    // One capture ended (with or without a new picture); tests wait for it.
    void captureFinished();

private:
    void requestCapture();
    QCoro::Task<> capture(QString serial, quint64 generation);
    void setImage(const QImage &image, const QString &serial);
    QString currentSerialText() const { return m_currentSerial.value_or(QString()); }

    ADBManager &m_adb;
    std::chrono::milliseconds m_pause;
    QImage m_image;
    // The phone the picture shows, and the digest of the screenshot last seen.
    QString m_imageSerial;
    QByteArray m_lastDigest;
    int m_phoneRevision = 0;
    QSize m_shownSize;
    std::optional<QString> m_currentSerial;
    // Every start and stop moves it on; a capture of an older loop stores nothing.
    quint64 m_generation = 0;
    bool m_capturing = false;
    QTimer m_nextCapture;
};
