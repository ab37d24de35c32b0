/*
 * Keeps the raw value, title and icon of each section in one table and answers the lookups from
 * it. Lookups by section use the enum's numeric value as the row index, so the rows must stay in
 * the declaration order of Feature. The lookup by raw value searches the rows instead.
 */
#include "ui/Feature.h"

#include <QtGlobal>

#include <array>

namespace {

struct FeatureText {
    Feature feature;
    const char *rawValue;
    const char *title;
    const char *icon;
};

// Titles are translation keys in the "Localizable" context; the sidebar looks them up at run time.
const std::array<FeatureText, 12> featureTexts{{
    {Feature::devices, "devices", QT_TRANSLATE_NOOP("Localizable", "기기"), "iphone.gen3"},
    {Feature::mirror, "mirror", QT_TRANSLATE_NOOP("Localizable", "화면 미러링"), "display"},
    {Feature::webcam, "webcam", QT_TRANSLATE_NOOP("Localizable", "웹캠 · 마이크"), "web.camera"},
    {Feature::messages, "messages", QT_TRANSLATE_NOOP("Localizable", "메시지"), "message"},
    {Feature::calls, "calls", QT_TRANSLATE_NOOP("Localizable", "전화·연락처"), "phone"},
    {Feature::notifications, "notifications", QT_TRANSLATE_NOOP("Localizable", "알림"), "bell"},
    {Feature::gallery, "gallery", QT_TRANSLATE_NOOP("Localizable", "갤러리"), "photo.on.rectangle.angled"},
    {Feature::media, "media", QT_TRANSLATE_NOOP("Localizable", "미디어"), "play.circle"},
    {Feature::apps, "apps", QT_TRANSLATE_NOOP("Localizable", "앱"), "square.grid.2x2"},
    {Feature::files, "files", QT_TRANSLATE_NOOP("Localizable", "파일"), "folder"},
    {Feature::help, "help", QT_TRANSLATE_NOOP("Localizable", "튜토리얼"), "questionmark.circle"},
    {Feature::settings, "settings", QT_TRANSLATE_NOOP("Localizable", "설정"), "gearshape"},
}};

const FeatureText &textsOf(Feature feature)
{
    // Feature::messages has the value 3 and picks the fourth row. For a value past the table at()
    // throws std::out_of_range instead of reading beyond it.
    return featureTexts.at(static_cast<std::size_t>(feature));
}

} // namespace

namespace Features {

QList<Feature> allCases()
{
    // The list comes out in table order, which is also the enum's order.
    QList<Feature> cases;
    for (const FeatureText &texts : featureTexts)
        cases.append(texts.feature);
    return cases;
}

QString rawValue(Feature feature)
{
    return QString::fromLatin1(textsOf(feature).rawValue);
}

std::optional<Feature> fromRawValue(const QString &rawValue)
{
    for (const FeatureText &texts : featureTexts) {
        if (rawValue == QLatin1String(texts.rawValue))
            return texts.feature;
    }
    return std::nullopt;
}

QString title(Feature feature)
{
    // Titles hold Korean text and need UTF-8 decoding; raw values and icon names are plain ASCII.
    return QString::fromUtf8(textsOf(feature).title);
}

QString icon(Feature feature)
{
    return QString::fromLatin1(textsOf(feature).icon);
}

} // namespace Features
