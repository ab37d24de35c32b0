/*
 * Runs each checker over values it must accept and values it must refuse. Many refused values are
 * valid ones with a blank or shell text added, so a checker has to match the whole string, not
 * just its beginning.
 */
#include "scrcpy/PhoneValueGrammar.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace PhoneValueGrammar;

TEST(PhoneValueGrammar, AcceptsTheServersSpellingsAndNothingThatReachesTheShell)
{
    struct Case {
        bool (*fits)(const QString &);
        QStringList accepted;
        QStringList refused;
    };
    // Empty is accepted for display size and camera facing but refused for a package name. Case
    // counts: 1920X1080 and Front are refused. Zero is refused as a width and as the second part
    // of a ratio.
    const QList<Case> cases{
        {isPackageName, {"com.example", "a", "com.example_2.App"}, {"", "com..x", "1com.x", "com.x;reboot", "com.x y", "$(id)"}},
        {isComponentName, {"com.example/.Main", "com.example/com.example.Main$Inner"}, {"com.example", "com.x/.A;id", "/x", "com.x/.A B"}},
        {isDisplaySize, {"", "1080x1920", "1080x1920/420", "/240"}, {"1080", "1080x", "x/1", "1080x1920/420 ", "1x1;id"}},
        {isCameraFacing, {"front", "back", "external", ""}, {"Front", "left", "front;id"}},
        {isCameraSize, {"1920x1080"}, {"0x1080", "1920X1080", "1920x1080/1"}},
        {isCameraAspect, {"16:9", "1.78", "sensor", "4"}, {"16:0", "16/9", "sensor;id"}},
        {isCaptureOrientation, {"0", "90", "@270", "flip180", "@flip0"}, {"45", "flip", "90@"}},
        {isAudioSource, {"output", "mic", "voice-performance"}, {"Mic", "speaker", "mic;id"}},
    };
    for (const Case &test : cases) {
        for (const QString &value : test.accepted)
            EXPECT_TRUE(test.fits(value)) << value.toStdString();
        for (const QString &value : test.refused)
            EXPECT_FALSE(test.fits(value)) << value.toStdString();
    }
}
