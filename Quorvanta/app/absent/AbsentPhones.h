#pragma once

#include "app/ReadyPhoneFinder.h"

// Stands in until the device list is wired: no phone is ready.
class AbsentPhones : public ReadyPhoneFinder
{
public:
    std::optional<QString> servedSerial() const override { return std::nullopt; }
};
