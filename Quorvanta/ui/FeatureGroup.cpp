#include "ui/FeatureGroup.h"

QString FeatureGroup::id() const
{
    if (title)
        return *title;
    if (!features.isEmpty())
        return Features::rawValue(features.first());
    return {};
}

const QList<FeatureGroup> &FeatureGroup::sidebar()
{
    static const QList<FeatureGroup> groups{
        {std::nullopt, {Feature::devices}},
        {QStringLiteral("소통"), {Feature::calls, Feature::messages, Feature::notifications}},
        {QStringLiteral("화면"), {Feature::mirror, Feature::apps, Feature::webcam}},
        {QStringLiteral("콘텐츠"), {Feature::gallery, Feature::media, Feature::files}},
        {std::nullopt, {Feature::help, Feature::settings}},
    };
    return groups;
}
