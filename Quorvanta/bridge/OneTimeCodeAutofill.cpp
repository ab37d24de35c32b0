/*
 * Reads the autofill setting and types the paste shortcut, logging when that fails.
 */
#include "bridge/OneTimeCodeAutofill.h"

#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "platform/input/InputInjection.h"

namespace OneTimeCodeAutofill {

bool otpAutofillEnabled(const UserDefaults &defaults)
{
    const QJsonValue value = defaults.storedValue(QStringLiteral("otpAutofill"));
    // A missing value or the text "false" is no Boolean, so autofill stays on.
    return !value.isBool() || value.toBool();
}

void pasteIntoFrontApp()
{
    if (!InputInjection::typePasteShortcut())
        qCInfo(Log::bridge(), "one-time code left on the clipboard: synthetic input is not granted");
}

} // namespace OneTimeCodeAutofill
