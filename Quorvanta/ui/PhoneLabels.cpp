#include "ui/PhoneLabels.h"

#include "adb/DeviceForm.h"
#include "ui/DeviceIllustration.h"

namespace PhoneLabels {

QString title(const PhysicalDevice &phone)
{
    const BrandAndName names = phone.brandAndName();
    const QString shown = PhysicalDevice::displayName(names.brand, names.name);
    if (!shown.isEmpty())
        return shown;
    if (phone.transports.isEmpty())
        return phone.id;
    const AdbDevice &transport = phone.transports.first();
    if (transport.model && !transport.model->isEmpty())
        return QString(*transport.model).replace(QLatin1Char('_'), QLatin1Char(' '));
    return transport.serial;
}

QString formName(const PhysicalDevice &phone)
{
    const QString model = phone.profile ? phone.profile->model : QString();
    return DeviceIllustration::formName(DeviceForm::detect(phone.brandAndName().name, model));
}

} // namespace PhoneLabels
