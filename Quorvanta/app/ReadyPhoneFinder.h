#pragma once

#include <QString>

#include <optional>

// Which phone the per-phone services should serve: the adb serial of the first phone
// with a ready transport, talked to through its preferred transport.
class ReadyPhoneFinder
{
public:
    virtual ~ReadyPhoneFinder() = default;
    virtual std::optional<QString> servedSerial() const = 0;
};
