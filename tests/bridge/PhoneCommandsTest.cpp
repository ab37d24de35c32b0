#include "bridge/PhoneCommands.h"

#include <gtest/gtest.h>

namespace {

TEST(PhoneCommandsTest, OnlyAndroidPackageNamesAndComponentsBecomeShellWords)
{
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

    const struct
    {
        QString component;
        bool valid;
    } components[] = {
        {"com.kakao.talk/.activity.MainActivity", true},
        {"com.kakao.talk/com.kakao.talk.Main", true},
        {"com.kakao.talk", false},
        {"com.kakao.talk/", false},
        {"com.kakao.talk/.Main$Inner", false},
        {"com.kakao.talk/.Main;id", false},
        {"com talk/.Main", false},
    };
    for (const auto &c : components)
        EXPECT_EQ(PhoneCommands::startActivity("R58M", c.component).has_value(), c.valid) << c.component.toStdString();
}

} // namespace
