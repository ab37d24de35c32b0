/*
 * Keeps settings in two JSON objects, stored values and registered defaults, and reads them
 * through object(), which prefers the stored one. The constructor loads the file; set() and
 * remove() change memory at once, mark the store dirty and start a zero-length timer whose timeout
 * calls synchronize(). The typed getters return the caller's fallback when the value found has an
 * unsuitable type.
 */
#include "platform/UserDefaults.h"

#include "platform/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

UserDefaults::UserDefaults(QString filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(std::move(filePath))
{
    m_saveTimer.setSingleShot(true);
    // Zero delay fires once control is back in the event loop, so a run of set() calls in one
    // handler costs one write.
    m_saveTimer.setInterval(0);
    connect(&m_saveTimer, &QTimer::timeout, this, &UserDefaults::synchronize);
    load();
}

UserDefaults::~UserDefaults()
{
    // Covers changes whose timer has not fired yet.
    if (m_dirty)
        synchronize();
}

UserDefaults &UserDefaults::standard()
{
    // Allocated with no owner to delete it, so do not count on the destructor's save here: once
    // the event loop has stopped, pending changes need an explicit synchronize().
    static auto *store = new UserDefaults(defaultFilePath());
    return *store;
}

QString UserDefaults::defaultFilePath()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/quorvanta/defaults.json");
}

void UserDefaults::registerDefaults(const QJsonObject &defaults)
{
    // Merges into earlier registrations, the later value winning for a repeated key; no
    // valueChanged is emitted.
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_registered.insert(it.key(), it.value());
}

std::optional<QJsonValue> UserDefaults::object(const QString &key) const
{
    if (m_stored.contains(key))
        return m_stored.value(key);
    if (m_registered.contains(key))
        return m_registered.value(key);
    return std::nullopt;
}

bool UserDefaults::hasStoredValue(const QString &key) const
{
    return m_stored.contains(key);
}

QJsonValue UserDefaults::storedValue(const QString &key) const
{
    return m_stored.value(key);
}

bool UserDefaults::boolValue(const QString &key, bool fallback) const
{
    // A stored value of the wrong type still hides the registered default: with "yes" stored and
    // true registered, the result is the fallback.
    const auto value = object(key);
    if (!value)
        return fallback;
    if (value->isBool())
        return value->toBool();
    if (value->isDouble())
        return value->toDouble() != 0.0;
    return fallback;
}

bool UserDefaults::onUnlessTurnedOff(const QString &key) const
{
    const auto value = object(key);
    // A missing key or a non-boolean value counts as on; even a stored 0, which boolValue reads as
    // false, leaves the switch on.
    return !(value && value->isBool() && !value->toBool());
}

qint64 UserDefaults::integerValue(const QString &key, qint64 fallback) const
{
    // 2^63 is exact as a double; the range check also turns NaN away.
    constexpr double qint64End = 9223372036854775808.0;
    const auto value = object(key);
    if (value && value->isDouble()) {
        const double number = value->toDouble();
        // The cast drops the fraction, so 2.9 gives 2. Casting a double outside the range would be
        // undefined behaviour, hence the check first.
        return number >= -qint64End && number < qint64End ? static_cast<qint64>(number) : fallback;
    }
    if (value && value->isBool())
        return value->toBool() ? 1 : 0;
    return fallback;
}

double UserDefaults::doubleValue(const QString &key, double fallback) const
{
    const auto value = object(key);
    return value && value->isDouble() ? value->toDouble() : fallback;
}

QString UserDefaults::stringValue(const QString &key, const QString &fallback) const
{
    const auto value = object(key);
    return value && value->isString() ? value->toString() : fallback;
}

void UserDefaults::set(const QString &key, const QJsonValue &value)
{
    // Storing null or undefined means removal, after which the registered default answers again.
    if (value.isUndefined() || value.isNull()) {
        remove(key);
        return;
    }
    // A key not yet stored reads as undefined, so its first set() counts as a change even when the
    // value equals the registered default.
    const bool changed = m_stored.value(key) != value;
    m_stored.insert(key, value);
    scheduleSave();
    if (changed)
        emit valueChanged(key);
}

void UserDefaults::remove(const QString &key)
{
    if (!m_stored.contains(key))
        return;
    m_stored.remove(key);
    scheduleSave();
    emit valueChanged(key);
}

bool UserDefaults::synchronize()
{
    // A direct call makes the queued save needless.
    m_saveTimer.stop();
    if (!m_dirty)
        return true;
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(m_stored).toJson(QJsonDocument::Indented));
    // QSaveFile remembers a failed write and refuses the commit, so write() needs no check of its
    // own. On failure the old file stays and m_dirty remains set, so a later call tries again.
    if (!file.commit())
        return false;
    m_dirty = false;
    return true;
}

void UserDefaults::load()
{
    QFile file(m_filePath);
    // A file that cannot be opened, as on a first run, leaves the store empty without a warning.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (document.isObject()) {
        m_stored = document.object();
        return;
    }
    // Valid JSON with another root, such as an array, also ends here, with NoError as its parse
    // result.
    qCWarning(Log::app()) << "Settings file" << m_filePath << "is unreadable:"
                          << (error.error == QJsonParseError::NoError ? QStringLiteral("not an object") : error.errorString())
                          << "at offset" << error.offset;
    keepBrokenFileAside();
}

// The next save would replace the broken file; what can still be recovered from it stays next to it.
void UserDefaults::keepBrokenFileAside()
{
    // Milliseconds in the name make clashes unlikely, and QFile::rename does not overwrite an
    // existing file.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString asideName = m_filePath + QStringLiteral(".broken-") + stamp;
    if (QFile::rename(m_filePath, asideName))
        qCWarning(Log::app()) << "Kept it as" << asideName << "and started from the defaults";
    else
        qCWarning(Log::app()) << "Could not keep it aside as" << asideName;
}

void UserDefaults::scheduleSave()
{
    m_dirty = true;
    m_saveTimer.start();
}
