/*
 * Merges adb transports that lead to the same phone and answers questions about the merged phone.
 * group does the merging by serial; the other methods derive name, state and connection kind from
 * the stored profile and transports on each call, so nothing is cached. Transport order matters,
 * because the first one serves as the fallback for state, model and serial.
 */
#include "adb/PhysicalDevice.h"

#include "adb/TextLines.h"

#include <algorithm>

namespace {

bool isReadyTransport(const AdbDevice &device)
{
    return device.state == AdbDevice::ConnectionState::Device;
}

} // namespace

bool isWirelessSerial(const QString &serial)
{
    if (serial.contains(QStringLiteral("_tcp")))
        return true;
    // "phone.local:5555" passes: the text after the last colon is an integer and the serial has a
    // dot. A serial without a colon, such as a plain USB one, does not.
    const qsizetype colon = serial.lastIndexOf(QLatin1Char(':'));
    if (colon < 0 || !TextLines::strictInteger(QStringView(serial).sliced(colon + 1)))
        return false;
    return serial.contains(QLatin1Char('.'));
}

QList<PhysicalDevice> PhysicalDevice::group(const QList<AdbDevice> &devices,
                                            const QHash<QString, DeviceProfile> &profiles)
{
    QList<PhysicalDevice> phones;
    QHash<QString, qsizetype> indexByKey;
    for (const AdbDevice &device : devices) {
        const auto profile = profiles.constFind(device.serial);
        // An unprofiled transport "ABC" and a profiled one whose hardwareSerial is "ABC" share
        // this key and become one phone.
        const QString key = profile == profiles.cend() ? device.serial : profile->hardwareSerial;
        auto index = indexByKey.constFind(key);
        if (index == indexByKey.cend()) {
            // Taken before the append, the size is the index the new phone is about to get.
            // Indexes stay valid when the list grows, which references into it might not.
            index = indexByKey.insert(key, phones.size());
            phones.append({key, std::nullopt, {}});
        }
        PhysicalDevice &phone = phones[*index];
        phone.transports.append(device);
        // The first profile found is kept; it may come from a later transport than the one that
        // opened the entry.
        if (!phone.profile && profile != profiles.cend())
            phone.profile = *profile;
    }
    return phones;
}

QString PhysicalDevice::displayName(const QString &brand, const QString &name)
{
    // The brand is not repeated: "Acme" with "ACME One" shows "ACME One", while "Acme" with "One"
    // shows "Acme One". The match may be anywhere in the name.
    if (brand.isEmpty() || name.contains(brand, Qt::CaseInsensitive))
        return name;
    return brand + QLatin1Char(' ') + name;
}

AdbDevice PhysicalDevice::primaryTransport() const
{
    const auto readyWireless = std::find_if(transports.cbegin(), transports.cend(), [](const AdbDevice &device) {
        return isReadyTransport(device) && isWirelessSerial(device.serial);
    });
    if (readyWireless != transports.cend())
        return *readyWireless;
    const auto ready = std::find_if(transports.cbegin(), transports.cend(), isReadyTransport);
    if (ready != transports.cend())
        return *ready;
    // value(0) gives a default-constructed AdbDevice for an empty list, where first() would be
    // invalid.
    return transports.value(0);
}

PhysicalDevice::ConnectionKind PhysicalDevice::connectionKind() const
{
    const bool anyWifi = std::any_of(transports.cbegin(), transports.cend(),
                                     [](const AdbDevice &device) { return isWirelessSerial(device.serial); });
    const bool anyUsb = std::any_of(transports.cbegin(), transports.cend(),
                                    [](const AdbDevice &device) { return !isWirelessSerial(device.serial); });
    if (anyWifi && anyUsb)
        return ConnectionKind::Mixed;
    // An empty transport list also ends up here as Usb.
    return anyWifi ? ConnectionKind::Wifi : ConnectionKind::Usb;
}

AdbDevice::ConnectionState PhysicalDevice::state() const
{
    // One ready transport makes the whole phone ready, even if the first one is offline or
    // unauthorized.
    if (isReady())
        return AdbDevice::ConnectionState::Device;
    return transports.isEmpty() ? AdbDevice::ConnectionState::Unknown : transports.first().state;
}

bool PhysicalDevice::isReady() const
{
    return std::any_of(transports.cbegin(), transports.cend(), isReadyTransport);
}

BrandAndName PhysicalDevice::brandAndName() const
{
    if (profile)
        return resolveBrandAndName(profile->model, profile->manufacturer, profile->marketingName);
    // Without a profile, the model adb listed for the first transport is all there is to resolve a
    // name from.
    const QString model = transports.isEmpty() ? QString() : transports.first().model.value_or(QString());
    return resolveBrandAndName(model, std::nullopt, std::nullopt);
}

QString PhysicalDevice::shownName() const
{
    const BrandAndName names = brandAndName();
    const QString shown = displayName(names.brand, names.name);
    if (!shown.isEmpty())
        return shown;
    if (transports.isEmpty())
        return id;
    const AdbDevice &first = transports.first();
    // Underscores stand in for blanks here, so "One_Pro" is shown as "One Pro".
    if (first.model && !first.model->isEmpty())
        return QString(*first.model).replace(QLatin1Char('_'), QLatin1Char(' '));
    return first.serial;
}
