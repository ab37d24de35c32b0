#pragma once

#include "adb/DeviceCatalog.h"

#include <QString>

#include <optional>

// The brand and marketing name a screen shows for a phone.
struct BrandAndName
{
    QString brand;
    QString name;

    bool operator==(const BrandAndName &) const = default;
};

// A manufacturer or brand text as displayed: known brands from a fixed table, others with
// their first letter raised.
QString canonicalBrand(const QString &brand);

BrandAndName resolveBrandAndName(const QString &model, const std::optional<QString> &manufacturer,
                                 const std::optional<QString> &marketingName,
                                 const DeviceCatalog &catalog = DeviceCatalog::shared());
