#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The webcam page's stored settings as properties: each reads its key of the user-defaults
// store (with the page's default), writes it, and tells when the store's value changed,
// whoever wrote it. Main thread only.
class WebcamSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached as WebcamController.settings")
    Q_PROPERTY(QString facing READ facing WRITE setFacing NOTIFY facingChanged)
    Q_PROPERTY(QString quality READ quality WRITE setQuality NOTIFY qualityChanged)
    Q_PROPERTY(int fps READ fps WRITE setFps NOTIFY fpsChanged)
    Q_PROPERTY(QString aspect READ aspect WRITE setAspect NOTIFY aspectChanged)
    Q_PROPERTY(bool autoOrient READ autoOrient WRITE setAutoOrient NOTIFY autoOrientChanged)
    // Extra turn of the picture in degrees (the rotate button's nudge).
    Q_PROPERTY(int rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(bool micMonitor READ micMonitor WRITE setMicMonitor NOTIFY micMonitorChanged)
    Q_PROPERTY(bool micToApps READ micToApps WRITE setMicToApps NOTIFY micToAppsChanged)
    Q_PROPERTY(bool noiseCancel READ noiseCancel WRITE setNoiseCancel NOTIFY noiseCancelChanged)
    // The microphone's gain in percent.
    Q_PROPERTY(double micGainPct READ micGainPct WRITE setMicGainPct NOTIFY micGainPctChanged)
    Q_PROPERTY(bool sendToApps READ sendToApps WRITE setSendToApps NOTIFY sendToAppsChanged)

public:
    static constexpr auto facingKey = "webcamFacing";
    static constexpr auto qualityKey = "webcamQuality";
    static constexpr auto fpsKey = "webcamFps";
    static constexpr auto aspectKey = "webcamAspect";
    static constexpr auto autoOrientKey = "webcamAutoOrient";
    static constexpr auto rotationKey = "webcamNudge";
    static constexpr auto micMonitorKey = "webcamMicMonitor";
    static constexpr auto micToAppsKey = "webcamMicToApps";
    static constexpr auto noiseCancelKey = "webcamNoiseCancel";
    static constexpr auto micGainKey = "webcamMicGain";
    static constexpr auto sendToAppsKey = "webcamSendToApps";

    explicit WebcamSettings(QObject *parent = nullptr);

    QString facing() const { return read(facingKey).toString(); }
    void setFacing(const QString &value) { write(facingKey, value); }
    QString quality() const { return read(qualityKey).toString(); }
    void setQuality(const QString &value) { write(qualityKey, value); }
    int fps() const { return read(fpsKey).toInt(); }
    void setFps(int value) { write(fpsKey, value); }
    QString aspect() const { return read(aspectKey).toString(); }
    void setAspect(const QString &value) { write(aspectKey, value); }
    bool autoOrient() const { return read(autoOrientKey).toBool(); }
    void setAutoOrient(bool value) { write(autoOrientKey, value); }
    int rotation() const { return read(rotationKey).toInt(); }
    void setRotation(int value) { write(rotationKey, value); }
    bool micMonitor() const { return read(micMonitorKey).toBool(); }
    void setMicMonitor(bool value) { write(micMonitorKey, value); }
    bool micToApps() const { return read(micToAppsKey).toBool(); }
    void setMicToApps(bool value) { write(micToAppsKey, value); }
    bool noiseCancel() const { return read(noiseCancelKey).toBool(); }
    void setNoiseCancel(bool value) { write(noiseCancelKey, value); }
    double micGainPct() const { return read(micGainKey).toDouble(); }
    void setMicGainPct(double value) { write(micGainKey, value); }
    bool sendToApps() const { return read(sendToAppsKey).toBool(); }
    void setSendToApps(bool value) { write(sendToAppsKey, value); }

signals:
    void facingChanged();
    void qualityChanged();
    void fpsChanged();
    void aspectChanged();
    void autoOrientChanged();
    void rotationChanged();
    void micMonitorChanged();
    void micToAppsChanged();
    void noiseCancelChanged();
    void micGainPctChanged();
    void sendToAppsChanged();
    // After the property's own signal, for every key of these settings.
    void changed(const QString &key);

private:
    // The stored value as the default's type; the default when none is stored or it does not convert.
    QVariant read(const char *key) const;
    void write(const char *key, const QVariant &value);
    void storeChanged(const QString &key);
};
