/*
 * Defines the fixed blocks of the sidebar and derives an id for each.
 */
#include "ui/FeatureGroup.h"

QString FeatureGroup::id() const
{
    if (title)
        return *title;
    // Untitled blocks take this path: the first one gets "devices", the last one "help".
    if (!features.isEmpty())
        return Features::rawValue(features.first());
    return {};
}

// Titles are translation keys in the "Localizable" context, like the section titles.
const QList<FeatureGroup> &FeatureGroup::sidebar()
{
    // Built at the first call and then shared, so the returned reference stays valid between
    // calls.
    static const QList<FeatureGroup> groups{
        {std::nullopt, {Feature::devices}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("Localizable", "소통")), {Feature::calls, Feature::messages, Feature::notifications}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("Localizable", "화면")), {Feature::mirror, Feature::apps, Feature::webcam}},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("Localizable", "콘텐츠")), {Feature::gallery, Feature::media, Feature::files}},
        {std::nullopt, {Feature::help, Feature::settings}},
    };
    return groups;
}
