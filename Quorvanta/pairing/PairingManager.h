#pragma once

#include "pairing/MdnsService.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class ADBManager;
class ADBError;
class PairingClock;
class UserDefaults;

struct PairingTiming
{
    std::chrono::milliseconds scanLimit = std::chrono::seconds(180);
    std::chrono::milliseconds connectServiceLimit = std::chrono::seconds(40);
    std::chrono::milliseconds pollPause = std::chrono::milliseconds(1500);
    int codeFlowAttempts = 6;
};

// Runs one wireless-debugging pairing at a time: by QR code, by pairing code, or a direct
// connect, and remembers the endpoint of every successful connection. Main thread only.
class PairingManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Step step READ step NOTIFY stepChanged)
    Q_PROPERTY(QString stepText READ stepText NOTIFY stepChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY stepChanged)
    Q_PROPERTY(QImage qrImage READ qrImage NOTIFY qrImageChanged)
    Q_PROPERTY(QString serviceName READ serviceName NOTIFY serviceNameChanged)
    Q_PROPERTY(bool canPair READ canPair NOTIFY canPairChanged)
    // Why pairing is unavailable; empty while the carried adb can pair.
    Q_PROPERTY(QString pairingNotice READ pairingNotice NOTIFY canPairChanged)

public:
    // Cases with a text first: connected (host:port), info (notice), failed (message).
    enum class Step { Connected, Info, Failed, Idle, AwaitingScan, Pairing, Connecting };
    Q_ENUM(Step)

    struct Dependencies
    {
        ADBManager &adb;
        PairingClock &clock;
        // The services the mDNS browser resolved so far.
        std::function<QList<MdnsService>()> browserServices;
        UserDefaults &defaults;
        PairingTiming timing = {};
    };

    explicit PairingManager(QObject *parent = nullptr);
    PairingManager(Dependencies dependencies, QObject *parent = nullptr);
    ~PairingManager() override;

    Step step() const { return m_step; }
    QString stepText() const { return m_stepText; }
    bool isBusy() const;
    QImage qrImage() const { return m_qrImage; }
    QString serviceName() const { return m_serviceName; }
    QString password() const { return m_password; }
    bool canPair() const { return m_canPair; }
    QString pairingNotice() const;

    Q_INVOKABLE void startQR();
    Q_INVOKABLE void pair(const QString &host, qint64 port, const QString &code);
    using QObject::connect;
    Q_INVOKABLE void connect(const QString &host, qint64 port);
    // Ends the running flow; a busy step becomes idle, so nothing waits on a flow that is gone.
    Q_INVOKABLE void cancelFlow();
    // Clears the codes; the step is idle, or the notice while the carried adb cannot pair.
    Q_INVOKABLE void reset();

    // The adb list and then the browser's, each id once (adb's entry wins).
    QCoro::Task<QList<MdnsService>> currentServices();

    static QString randomCode(int count);
    static QString timeoutText();
    static QString qrInfoText();
    static QString codeInfoText();

signals:
    void stepChanged();
    void qrImageChanged();
    void serviceNameChanged();
    void canPairChanged();

private:
    QCoro::Task<> qrFlow(int flow, QString serviceName, QString password);
    QCoro::Task<> codeFlow(int flow, QString host, qint64 port, QString code);
    QCoro::Task<std::optional<MdnsService>> waitForPairingService(int flow, QString serviceName);
    QCoro::Task<bool> pairWith(int flow, QString host, qint64 port, QString secret);
    QCoro::Task<> connectTo(int flow, QString host, qint64 port, bool logConnection);
    QCoro::Task<std::optional<MdnsService>> findConnectService(int flow, QString host);
    // False (with the notice as the step) when the carried adb is too old to pair.
    QCoro::Task<bool> pairingAvailable(int flow);
    bool isCurrent(int flow) const { return flow == m_flow; }

    void setStep(Step step, const QString &text = {});
    void fail(const ADBError &error, const QString &secret);
    void setQrImage(const QImage &image);
    void setCodes(const QString &serviceName, const QString &password);
    void setCanPair(bool canPair);

    Dependencies m_dependencies;
    Step m_step = Step::Idle;
    QString m_stepText;
    QImage m_qrImage;
    QString m_serviceName;
    QString m_password;
    int m_flow = 0;
    std::optional<int> m_toolMajorVersion;
    bool m_toolChecked = false;
    bool m_canPair = true;
};
