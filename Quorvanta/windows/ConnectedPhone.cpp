/*
 * Picks the phone to use out of the device list and derives the texts that describe it. The
 * functions hold no state and work only on what is passed in.
 */
#include "windows/ConnectedPhone.h"

#include "adb/DeviceForm.h"
#include "ui/DeviceIllustration.h"

#include <algorithm>

namespace ConnectedPhone {

std::optional<PhysicalDevice> first(const QList<PhysicalDevice> &phones)
{
    const auto ready = std::find_if(phones.cbegin(), phones.cend(), [](const PhysicalDevice &phone) {
        // One ready transport is enough; a phone whose transports are all in other states, or that
        // has none, is passed over.
        return std::any_of(phone.transports.cbegin(), phone.transports.cend(), [](const AdbDevice &transport) {
            return transport.state == AdbDevice::ConnectionState::Device;
        });
    });
    return ready == phones.cend() ? std::nullopt : std::optional<PhysicalDevice>(*ready);
}

QString title(const PhysicalDevice &phone)
{
    const BrandAndName names = phone.brandAndName();
    const QString shown = PhysicalDevice::displayName(names.brand, names.name);
    if (!shown.isEmpty())
        return shown;
    // Must come before first() below, which needs a non-empty list.
    if (phone.transports.isEmpty())
        return phone.id;
    const AdbDevice &transport = phone.transports.first();
    // Underscores become spaces, so "Some_Phone" is shown as "Some Phone".
    if (transport.model && !transport.model->isEmpty())
        return QString(*transport.model).replace(QLatin1Char('_'), QLatin1Char(' '));
    return transport.serial;
}

QString formName(const PhysicalDevice &phone)
{
    const QString model = phone.profile ? phone.profile->model : QString();
    return DeviceIllustration::formName(DeviceForm::detect(phone.brandAndName().name, model));
}

} // namespace ConnectedPhone
