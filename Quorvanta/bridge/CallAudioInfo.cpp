/*
 * Builds the call audio state from JSON, keeping the default route when none is given.
 */
#include "bridge/CallAudioInfo.h"

#include "bridge/PayloadReader.h"

using namespace PayloadReader;

CallAudioInfo CallAudioInfo::decode(const QJsonObject &json)
{
    CallAudioInfo info;
    info.route = string(json, QStringLiteral("route")).value_or(info.route);
    info.bluetoothAvailable = boolean(json, QStringLiteral("bluetoothAvailable")).value_or(false);
    info.bluetoothName = string(json, QStringLiteral("bluetoothName"));
    // Stays empty when missing, so unknown differs from not muted.
    info.muted = boolean(json, QStringLiteral("muted"));
    return info;
}
