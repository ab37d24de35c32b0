#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The audio route of the call in progress.
struct CallAudioInfo
{
    QString route = QStringLiteral("earpiece");
    bool bluetoothAvailable = false;
    std::optional<QString> bluetoothName;
    // Only when the phone reports it.
    std::optional<bool> muted;

    static CallAudioInfo decode(const QJsonObject &json);
    bool operator==(const CallAudioInfo &) const = default;
};
