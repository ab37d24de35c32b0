/*
 * Turns a phone's getprop text into a DeviceProfile in two steps. parseGetprop reads the lines
 * into a map, and fromProperties then picks its fields from that map, trying fallback keys for the
 * names and serials. Neither step runs adb or keeps state between calls. The battery level is not
 * read from the properties, so it leaves here unset.
 */
#include "adb/DeviceProfile.h"

#include "adb/TextLines.h"

namespace {

// Tells a missing key from an empty value: a key reported as "" gives an optional holding "", not
// nullopt.
std::optional<QString> value(const PropertyMap &properties, const QString &key)
{
    const auto found = properties.constFind(key);
    return found == properties.cend() ? std::nullopt : std::optional<QString>(*found);
}

// A blank serial is as good as none: phones that all report "" must not be taken for one phone.
std::optional<QString> serialValue(const PropertyMap &properties, const QString &key)
{
    const auto serial = value(properties, key);
    return serial && !serial->trimmed().isEmpty() ? serial : std::nullopt;
}

std::optional<QString> firstMarketingName(const PropertyMap &properties)
{
    // The order is the priority: the first key with a non-empty value wins, and empty ones are
    // passed over.
    static const QString keys[] = {
        QStringLiteral("ro.product.marketname"),        QStringLiteral("ro.vendor.product.marketname"),
        QStringLiteral("ro.product.vendor.marketname"), QStringLiteral("ro.product.odm.marketname"),
        QStringLiteral("ro.config.marketing_name"),
    };
    for (const QString &key : keys) {
        const QString name = properties.value(key);
        if (!name.isEmpty())
            return name;
    }
    return std::nullopt;
}

} // namespace

DeviceProfile DeviceProfile::fromProperties(const PropertyMap &properties, const QString &adbSerial)
{
    DeviceProfile profile;
    profile.marketingName = firstMarketingName(properties);
    // PhysicalDevice::group joins transports by this text, so it falls back step by step and ends
    // at the adb serial when both properties are missing or blank.
    profile.hardwareSerial = serialValue(properties, QStringLiteral("ro.serialno"))
                                 .value_or(serialValue(properties, QStringLiteral("ro.boot.serialno")).value_or(adbSerial));
    profile.manufacturer = value(properties, QStringLiteral("ro.product.manufacturer"));
    if (!profile.manufacturer)
        profile.manufacturer = value(properties, QStringLiteral("ro.product.brand"));
    profile.model = properties.value(QStringLiteral("ro.product.model"));
    profile.androidRelease = value(properties, QStringLiteral("ro.build.version.release"));
    // A missing property reads as "", which strictInteger rejects, so sdk stays unset instead of
    // becoming 0.
    profile.sdk = TextLines::strictInteger(properties.value(QStringLiteral("ro.build.version.sdk")));
    return profile;
}

PropertyMap parseGetprop(const QString &text)
{
    static const QString separator = QStringLiteral("]: [");
    PropertyMap properties;
    for (QStringView line : TextLines::nonEmptyLines(text)) {
        const QStringView piece = TextLines::trimBlanksAndTabs(line);
        if (!piece.startsWith(u'[') || !piece.endsWith(u']'))
            continue;
        // The first separator splits the line, so a value that itself contains "]: [" stays whole.
        const qsizetype split = piece.indexOf(separator);
        if (split < 0)
            continue;
        const QStringView key = piece.sliced(1, split - 1);
        const qsizetype valueStart = split + separator.size();
        if (key.isEmpty() || valueStart > piece.size() - 1)
            continue;
        // For "[a]: [b]" the size is 8, split is 2 and valueStart is 6, so the key is "a" and the
        // value is the 8 - 1 - 6 = 1 character "b". A repeated key keeps its last value.
        properties.insert(key.toString(), piece.sliced(valueStart, piece.size() - 1 - valueStart).toString());
    }
    return properties;
}
