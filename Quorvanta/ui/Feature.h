#pragma once

#include <QList>
#include <QString>

#include <optional>

// The twelve sections of the main window, in sidebar-independent declaration order.
enum class Feature {
    devices,
    mirror,
    webcam,
    messages,
    calls,
    notifications,
    gallery,
    media,
    apps,
    files,
    help,
    settings,
};

namespace Features {
QList<Feature> allCases();
QString rawValue(Feature feature);
// Exactly the twelve raw values, case-sensitive; anything else gives nothing.
std::optional<Feature> fromRawValue(const QString &rawValue);
// The Korean title, which is also its translation key in the "Localizable" context.
QString title(Feature feature);
// Symbol name, resolved to an icon file by SymbolCatalog.
QString icon(Feature feature);
} // namespace Features
