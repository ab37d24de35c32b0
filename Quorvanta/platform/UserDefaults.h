#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

// Typed key-value settings kept in one JSON file ($XDG_CONFIG_HOME/quorvanta/defaults.json).
// Registered defaults answer for keys that were never stored; they are not written to disk.
// A file that cannot be read as settings is kept aside under a dated name and the store starts empty.
// Writes are coalesced and saved atomically from the event loop. Main thread only.
class UserDefaults : public QObject
{
    Q_OBJECT

public:
    explicit UserDefaults(QString filePath, QObject *parent = nullptr);
    ~UserDefaults() override;

    // The process-wide store at the default path.
    static UserDefaults &standard();
    static QString defaultFilePath();

    void registerDefaults(const QJsonObject &defaults);

    // The stored value, else the registered default, else nothing.
    std::optional<QJsonValue> object(const QString &key) const;
    // Whether a value was stored for the key (registered defaults do not count).
    bool hasStoredValue(const QString &key) const;
    QJsonValue storedValue(const QString &key) const;

    bool boolValue(const QString &key, bool fallback = false) const;
    // A switch that is on by default: off only when its value (stored or registered) is false.
    bool onUnlessTurnedOff(const QString &key) const;
    // A number outside qint64's range reads as absent.
    qint64 integerValue(const QString &key, qint64 fallback = 0) const;
    double doubleValue(const QString &key, double fallback = 0.0) const;
    QString stringValue(const QString &key, const QString &fallback = {}) const;

    void set(const QString &key, const QJsonValue &value);
    void remove(const QString &key);

    // Writes pending changes now.
    bool synchronize();

signals:
    void valueChanged(const QString &key);

private:
    void load();
    void keepBrokenFileAside();
    void scheduleSave();

    QString m_filePath;
    QJsonObject m_stored;
    QJsonObject m_registered;
    QTimer m_saveTimer;
    bool m_dirty = false;
};
