/*
 * Derives a phone's illustration name from its name and model; without a profile, the model is
 * passed empty.
 */
#include "ui/PhoneLabels.h"

#include "adb/DeviceForm.h"
#include "ui/DeviceIllustration.h"

namespace PhoneLabels {

QString formName(const PhysicalDevice &phone)
{
    const QString model = phone.profile ? phone.profile->model : QString();
    return DeviceIllustration::formName(DeviceForm::detect(phone.brandAndName().name, model));
}

} // namespace PhoneLabels
