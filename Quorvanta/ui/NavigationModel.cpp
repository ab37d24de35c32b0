/*
 * Keeps the section on show and reports moves between sections. The launch arguments set the first
 * one in the constructor, without a signal or a crash report entry; later changes go through
 * `navigate`, whose text overload forwards to the typed one.
 */
#include "ui/NavigationModel.h"

#include "platform/crash/CrashReporting.h"

#include <array>
#include <utility>

NavigationModel::NavigationModel(const QStringList &launchArguments, QObject *parent)
    : QObject(parent)
    , m_selection(initialSection(launchArguments))
{
}

Feature NavigationModel::initialSection(const QStringList &launchArguments)
{
    // Tested in this order, so the earlier switch wins whatever the command line's order.
    static const std::array<std::pair<const char *, Feature>, 6> switches{{
        {"--mirror", Feature::mirror},
        {"--messages", Feature::messages},
        {"--calls", Feature::calls},
        {"--notifications", Feature::notifications},
        {"--gallery", Feature::gallery},
        {"--files", Feature::files},
    }};
    for (const auto &[argument, feature] : switches) {
        // The whole argument must match, so "--files=1" selects nothing. With both "--files" and
        // "--mirror" given, mirror opens.
        if (launchArguments.contains(QLatin1String(argument)))
            return feature;
    }
    return Feature::devices;
}

QString NavigationModel::selectionRawValue() const
{
    return Features::rawValue(m_selection);
}

void NavigationModel::navigate(Feature feature)
{
    const QString rawValue = Features::rawValue(feature);
    CrashReporting::setCurrentTag(rawValue, QStringLiteral("screen"));
    CrashReporting::addBreadcrumb(QStringLiteral("info"), QStringLiteral("navigation"),
                                  QStringLiteral("화면 이동: ") + rawValue);
    // This comes after the reporting above, so a repeated visit is recorded but emits no signal.
    if (feature == m_selection)
        return;
    m_selection = feature;
    emit selectionChanged();
}

void NavigationModel::navigate(const QString &rawValue)
{
    if (const auto feature = Features::fromRawValue(rawValue))
        navigate(*feature);
}
