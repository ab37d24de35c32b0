#pragma once

#include <chrono>

// The bridge's waits; tests shorten them.
struct BridgeTiming
{
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(8);
    std::chrono::milliseconds watchdogPeriod = std::chrono::seconds(5);
    // Between starting the companion's service and the second read of its code.
    std::chrono::milliseconds serviceStartWait = std::chrono::milliseconds(1500);
    // How long the first connection waits for the keyring before it reads the code from the phone.
    std::chrono::milliseconds keyringGrace = std::chrono::seconds(2);
};
