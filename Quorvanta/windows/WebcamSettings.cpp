/*
 * Maps each webcam setting to its default and its change signal in one table, and reads and writes
 * the values through the shared user-defaults store. Nothing is cached: every read goes to the
 * store. A write emits nothing itself; the signals follow from the store's valueChanged, so a
 * change made elsewhere takes the same path.
 */
#include "windows/WebcamSettings.h"

#include "platform/UserDefaults.h"

#include <QHash>
#include <QJsonValue>

namespace {

struct Setting
{
    // Also sets the type that read converts to, so 150.0 must stay a double and 30 an int.
    QVariant fallback;
    void (WebcamSettings::*changed)();
};

const QHash<QString, Setting> &settings()
{
    static const QHash<QString, Setting> table{
        {QString::fromLatin1(WebcamSettings::facingKey), {QStringLiteral("front"), &WebcamSettings::facingChanged}},
        {QString::fromLatin1(WebcamSettings::qualityKey), {QStringLiteral("1080"), &WebcamSettings::qualityChanged}},
        {QString::fromLatin1(WebcamSettings::fpsKey), {30, &WebcamSettings::fpsChanged}},
        {QString::fromLatin1(WebcamSettings::aspectKey), {QStringLiteral("16:9"), &WebcamSettings::aspectChanged}},
        {QString::fromLatin1(WebcamSettings::autoOrientKey), {true, &WebcamSettings::autoOrientChanged}},
        {QString::fromLatin1(WebcamSettings::rotationKey), {0, &WebcamSettings::rotationChanged}},
        {QString::fromLatin1(WebcamSettings::micMonitorKey), {false, &WebcamSettings::micMonitorChanged}},
        {QString::fromLatin1(WebcamSettings::micToAppsKey), {true, &WebcamSettings::micToAppsChanged}},
        {QString::fromLatin1(WebcamSettings::noiseCancelKey), {true, &WebcamSettings::noiseCancelChanged}},
        {QString::fromLatin1(WebcamSettings::micGainKey), {150.0, &WebcamSettings::micGainPctChanged}},
        {QString::fromLatin1(WebcamSettings::sendToAppsKey), {true, &WebcamSettings::sendToAppsChanged}},
    };
    return table;
}

} // namespace

WebcamSettings::WebcamSettings(QObject *parent)
    : QObject(parent)
{
    connect(&UserDefaults::standard(), &UserDefaults::valueChanged, this, &WebcamSettings::storeChanged);
}

QVariant WebcamSettings::read(const char *key) const
{
    const QString name = QString::fromLatin1(key);
    const QVariant fallback = settings().value(name).fallback;
    const std::optional<QJsonValue> value = UserDefaults::standard().object(name);
    // A stored null counts as not set.
    if (!value || value->isNull() || value->isUndefined())
        return fallback;
    QVariant converted = value->toVariant();
    // A JSON number 60 becomes the int 60 for the frame rate; text that is no number gives the
    // default 30.
    return converted.convert(fallback.metaType()) ? converted : fallback;
}

void WebcamSettings::write(const char *key, const QVariant &value)
{
    UserDefaults::standard().set(QString::fromLatin1(key), QJsonValue::fromVariant(value));
}

void WebcamSettings::storeChanged(const QString &key)
{
    const auto setting = settings().constFind(key);
    // The store reports other keys too; those without a table entry are ignored.
    if (setting == settings().constEnd())
        return;
    emit (this->*setting->changed)();
    emit changed(key);
}
