/*
 * Checks values against fixed grammars or word lists before they are used on the phone's command
 * line. Every pattern goes through matches, which accepts a value only as a whole. The checks
 * cover form, not whether the phone has such a package, size or source.
 */
#include "scrcpy/PhoneValueGrammar.h"

#include <QRegularExpression>
#include <QStringList>

namespace PhoneValueGrammar {

namespace {

bool matches(const QString &value, const char *pattern)
{
    // Anchoring rejects text before or after a match, and its grouping makes the anchors apply to
    // both sides of an alternation, as in isCameraAspect.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
    return expression.match(value).hasMatch();
}

constexpr const char *packagePattern = "[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)*";

} // namespace

// "com.example" and a lone "app" pass; "com..example" and "1app" do not, since each part must
// start with a letter.
bool isPackageName(const QString &value) { return matches(value, packagePattern); }

bool isComponentName(const QString &value)
{
    // The class part also allows "$" for nested classes, as in "com.example/.Main$Inner".
    return matches(value, "[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)*/[A-Za-z0-9_.$]+");
}

// Both groups are optional, so an empty value and "/240" pass, while "1920" alone fails.
bool isDisplaySize(const QString &value) { return matches(value, "([0-9]+x[0-9]+)?(/[0-9]+)?"); }

bool isCameraFacing(const QString &value)
{
    // Empty asks the server for the first camera, whatever its facing.
    return value.isEmpty() || value == QLatin1String("front") || value == QLatin1String("back")
           || value == QLatin1String("external");
}

// The first digit of each number must not be zero, so "0x480" and "0640x480" fail.
bool isCameraSize(const QString &value) { return matches(value, "[1-9][0-9]*x[1-9][0-9]*"); }

bool isCameraAspect(const QString &value)
{
    // "16:9" and "1.78" pass; "0:9" and "1." fail.
    return value == QLatin1String("sensor") || matches(value, "[1-9][0-9]*:[1-9][0-9]*|[0-9]+(\\.[0-9]+)?");
}

// The angle is required: "@flip90" passes, "flip" or "@" alone does not.
bool isCaptureOrientation(const QString &value) { return matches(value, "@?(flip)?(0|90|180|270)"); }

bool isAudioSource(const QString &value)
{
    static const QStringList sources{"output",
                                     "mic",
                                     "playback",
                                     "mic-unprocessed",
                                     "mic-camcorder",
                                     "mic-voice-recognition",
                                     "mic-voice-communication",
                                     "voice-call",
                                     "voice-call-uplink",
                                     "voice-call-downlink",
                                     "voice-performance"};
    return sources.contains(value);
}

} // namespace PhoneValueGrammar
