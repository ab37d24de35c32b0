/*
 * Converts adb state words to enum values and back through one table, and hashes a device for use
 * as a key. Both conversions scan that table, so a new state needs just one row there, and the
 * hash takes the state as its word.
 */
#include "adb/AdbDevice.h"

#include <array>

namespace {

using State = AdbDevice::ConnectionState;

constexpr std::array<std::pair<State, const char16_t *>, 9> stateWords{{
    {State::Device, u"device"},
    {State::Offline, u"offline"},
    {State::Unauthorized, u"unauthorized"},
    {State::Bootloader, u"bootloader"},
    {State::Recovery, u"recovery"},
    {State::Sideload, u"sideload"},
    {State::Host, u"host"},
    {State::Authorizing, u"authorizing"},
    {State::Unknown, u"unknown"},
}};

size_t hashOptional(const std::optional<QString> &value, size_t seed)
{
    // The flag keeps an absent value apart from a present empty string, which equality also tells
    // apart.
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

} // namespace

std::optional<AdbDevice::ConnectionState> AdbDevice::stateFromRawValue(QStringView word)
{
    for (const auto &[state, raw] : stateWords) {
        if (word == QStringView(raw))
            return state;
    }
    // An unlisted word gives nothing rather than Unknown, which stands for the literal word
    // "unknown".
    return std::nullopt;
}

QString AdbDevice::rawValue(ConnectionState state)
{
    for (const auto &[candidate, raw] : stateWords) {
        if (candidate == state)
            return QString::fromUtf16(raw);
    }
    return QStringLiteral("unknown");
}

size_t qHash(const AdbDevice &device, size_t seed)
{
    seed = qHashMulti(seed, device.serial, AdbDevice::rawValue(device.state));
    // Covers the remaining fields that equality compares; each result seeds the next, so the
    // field's position counts too.
    for (const auto *field : {&device.model, &device.product, &device.device, &device.transportId})
        seed = hashOptional(*field, seed);
    return seed;
}
