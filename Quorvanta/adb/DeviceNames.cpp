/*
 * Works out the brand and name to show for a phone from what it reports and what the catalogue
 * knows. The reported values take precedence, the catalogue fills gaps, and the chosen brand then
 * passes through a table of preferred spellings.
 */
#include "adb/DeviceNames.h"

#include "adb/TextLines.h"

#include <QHash>

namespace {

// Keys must be lower case without outer blanks, as canonicalBrand looks them up in that form. The
// hash is returned by reference so that constFind and cend yield iterators of the same container.
const QHash<QString, QString> &brandAliases()
{
    static const QHash<QString, QString> aliases{
        {QStringLiteral("samsung"), QStringLiteral("Samsung")},
        {QStringLiteral("google"), QStringLiteral("Google")},
        {QStringLiteral("lge"), QStringLiteral("LG")},
        {QStringLiteral("lg"), QStringLiteral("LG")},
        {QStringLiteral("xiaomi"), QStringLiteral("Xiaomi")},
        {QStringLiteral("redmi"), QStringLiteral("Redmi")},
        {QStringLiteral("poco"), QStringLiteral("POCO")},
        {QStringLiteral("oneplus"), QStringLiteral("OnePlus")},
        {QStringLiteral("oppo"), QStringLiteral("OPPO")},
        {QStringLiteral("vivo"), QStringLiteral("vivo")},
        {QStringLiteral("realme"), QStringLiteral("realme")},
        {QStringLiteral("motorola"), QStringLiteral("Motorola")},
        {QStringLiteral("sony"), QStringLiteral("Sony")},
        {QStringLiteral("asus"), QStringLiteral("ASUS")},
        {QStringLiteral("asustek"), QStringLiteral("ASUS")},
        {QStringLiteral("nothing"), QStringLiteral("Nothing")},
        {QStringLiteral("huawei"), QStringLiteral("Huawei")},
        {QStringLiteral("honor"), QStringLiteral("HONOR")},
        {QStringLiteral("tcl"), QStringLiteral("TCL")},
        {QStringLiteral("zte"), QStringLiteral("ZTE")},
        {QStringLiteral("lenovo"), QStringLiteral("Lenovo")},
        {QStringLiteral("hmd global"), QStringLiteral("HMD")},
        {QStringLiteral("nokia"), QStringLiteral("Nokia")},
    };
    return aliases;
}

} // namespace

QString canonicalBrand(const QString &brand)
{
    const QString lowerCase = brand.toLower();
    const auto alias = brandAliases().constFind(TextLines::trimBlanksAndTabs(lowerCase).toString());
    if (alias != brandAliases().cend())
        return *alias;
    // Needed before first(1), which requires at least one character.
    if (brand.isEmpty())
        return {};
    // Only the first letter changes: "acme" gives "Acme" and "fooBar" gives "FooBar".
    return brand.first(1).toUpper() + brand.sliced(1);
}

BrandAndName resolveBrandAndName(const QString &model, const std::optional<QString> &manufacturer,
                                 const std::optional<QString> &marketingName, const DeviceCatalog &catalog)
{
    std::optional<DeviceCatalog::Entry> entry;
    // The code is put in upper case with hyphens for the lookup only, so "ab_12" is sought as
    // "AB-12" while the fallback name stays "ab_12".
    if (!model.isEmpty())
        entry = catalog.entry(model.toUpper().replace(QLatin1Char('_'), QLatin1Char('-')));

    const QString brandSource = manufacturer ? *manufacturer : entry ? entry->brand : QString();
    // The name is the first non-empty one of marketing name and catalogue name, else the model as
    // given.
    QString name = model;
    if (marketingName && !marketingName->isEmpty())
        name = *marketingName;
    else if (entry && !entry->name.isEmpty())
        name = entry->name;
    return {canonicalBrand(brandSource), name};
}
