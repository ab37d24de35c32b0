#pragma once

#include "ui/Feature.h"

#include <QList>
#include <QString>

#include <optional>

// One titled block of the sidebar.
struct FeatureGroup {
    std::optional<QString> title;
    QList<Feature> features;

    // The title when present, else the first feature's raw value, else "".
    QString id() const;

    // The five blocks the sidebar shows, in order; every section is in exactly one.
    static const QList<FeatureGroup> &sidebar();
};
