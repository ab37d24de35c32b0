/*
 * Checks that a name gets into an adb shell command only when it has the form of an Android
 * package name. One table drives the name check and both command builders, so the three must agree
 * on a row.
 */
#include "bridge/PhoneCommands.h"

#include <gtest/gtest.h>

namespace {

TEST(PhoneCommandsTest, OnlyAndroidPackageNamesBecomeShellWords)
{
    // The phone's shell parses the words after "shell" again, so a ; or $( ) inside a name would
    // run there as a command. A refused name gives no argument list at all.
    const struct
    {
        QString name;
        bool package;
    } packages[] = {
        {"com.kakao.talk", true},
        {"dev.bremmarod.quorvanta", true},
        {"a.b_9", true},
        {"single", false},
        {"com..talk", false},
        {"com.9talk", false},
        {".com.talk", false},
        {"com.talk.", false},
        {"com.talk; reboot", false},
        {"com.talk$(id)", false},
        {"com.talk'", false},
        {"com.talk\nreboot", false},
        {"com.카카오.talk", false},
        {"", false},
    };
    for (const auto &p : packages) {
        EXPECT_EQ(PhoneCommands::isPackageName(p.name), p.package) << p.name.toStdString();
        EXPECT_EQ(PhoneCommands::launchApp("R58M", p.name).has_value(), p.package) << p.name.toStdString();
        EXPECT_EQ(PhoneCommands::uninstallApp("R58M", p.name).has_value(), p.package) << p.name.toStdString();
    }
    EXPECT_EQ(PhoneCommands::launchApp("R58M", "com.kakao.talk"),
              (QStringList{"-s", "R58M", "shell", "monkey", "-p", "com.kakao.talk", "-c",
                           "android.intent.category.LAUNCHER", "1"}));
    EXPECT_EQ(PhoneCommands::uninstallApp("R58M", "com.kakao.talk"),
              (QStringList{"-s", "R58M", "shell", "pm", "uninstall", "--user", "0", "com.kakao.talk"}));
}

} // namespace
