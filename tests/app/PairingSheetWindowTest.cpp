// The pairing sheet as a user opens it in the real main window, from the devices page's "기기 추가",
// against a simulated phone whose companion app is connected.
#include "MainWindowBench.h"

#include "support/QuickItemSearch.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString phone = QStringLiteral("galaxy");

class PairingSheetWindowTest : public ::testing::Test, public MainWindowBench
{
protected:
    PairingSheetWindowTest()
        : MainWindowBench(phone)
    {
        plugInPhoneWithCompanion();
    }

    void TearDown() override
    {
        for (QObject *root : engine.rootObjects())
            delete root;
    }

    // Loads the window with the phone connected and opens the sheet with "기기 추가".
    void openPairingSheet()
    {
        ASSERT_NO_FATAL_FAILURE(loadMainWindow());
        startLookingForPhones();
        ASSERT_TRUE(bridgeConnects(20000));
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("addDeviceButton")); }, 20000));
        EXPECT_EQ(find(QStringLiteral("addDeviceButton"))->property("text").toString(), QStringLiteral("기기 추가"));
        ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("addDeviceButton"))));
        ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("pairingSheet")); }, 10000));
        ASSERT_TRUE(waitUntil([&] { return shownInSheet(QStringLiteral("methodPicker")); }, 10000));
    }

    // An item of the pairing sheet: the window has other items of the same names.
    QQuickItem *inSheet(const QString &name) const
    {
        QObject *sheet = popup(QStringLiteral("pairingSheet"));
        auto *content = sheet ? sheet->property("contentItem").value<QQuickItem *>() : nullptr;
        return content ? findQuickItem(content, name) : nullptr;
    }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = inSheet(name);
        return item ? item->property("text").toString() : QString();
    }
    bool shownInSheet(const QString &name) const
    {
        QQuickItem *item = inSheet(name);
        return item && item->isVisible();
    }
    // Clicks a shown item of the sheet as a user does.
    void press(const QString &name)
    {
        ASSERT_TRUE(shownInSheet(name)) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(click(inSheet(name)));
    }
    void type(const QString &name, const QString &text)
    {
        ASSERT_NO_FATAL_FAILURE(press(name));
        for (const QChar character : text)
            QTest::keyClick(mainWindow, character.toLatin1());
    }
};

// This computer's adb (29, Debian 12's) cannot pair: the sheet says so in the QR method, and still
// says so, by the disabled "페어링" and in the status line, after switching to "페어링 코드".
TEST_F(PairingSheetWindowTest, OldAdbNoticeStaysWhenSwitchingToTheCodeMethod)
{
    simulator.setToolVersion(QStringLiteral("29.0.6-debian"));
    const QString notice = QStringLiteral(
        "이 컴퓨터의 adb(버전 29)는 무선 페어링을 지원하지 않습니다. 페어링에는 adb 30 이상이 필요합니다. "
        "이미 페어링한 폰은 ‘IP:포트’로 직접 연결할 수 있어요.");
    ASSERT_NO_FATAL_FAILURE(openPairingSheet());
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("statusText")) == notice; }, 10000))
        << textOf(QStringLiteral("statusText")).toStdString();
    EXPECT_TRUE(shownInSheet(QStringLiteral("qrUnavailable")));

    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("methodPickerSegment1")));
    ASSERT_TRUE(waitUntil([&] { return shownInSheet(QStringLiteral("codeForm")); }, 5000));
    EXPECT_TRUE(shownInSheet(QStringLiteral("pairingUnavailable")));
    EXPECT_EQ(textOf(QStringLiteral("pairingUnavailable")), notice);
    EXPECT_EQ(textOf(QStringLiteral("statusText")), notice);
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("pairAddress"), QStringLiteral("192.168.0.5:42135")));
    ASSERT_NO_FATAL_FAILURE(type(QStringLiteral("pairCode"), QStringLiteral("482913")));
    ASSERT_EQ(textOf(QStringLiteral("pairCode")), QStringLiteral("482913"));
    // A valid address and code, and still no pairing: the notice says why.
    EXPECT_FALSE(inSheet(QStringLiteral("pairButton"))->isEnabled());
    EXPECT_EQ(adbCommandsWith(QStringLiteral("pair")), 0);
}

// "켜는 법" opens the onboarding guide over the sheet, without a connect button of its own;
// closing the guide leaves the sheet open.
TEST_F(PairingSheetWindowTest, HowToTurnItOnOpensTheGuideOverTheSheet)
{
    ASSERT_NO_FATAL_FAILURE(openPairingSheet());
    ASSERT_TRUE(shownInSheet(QStringLiteral("guideButton")));
    EXPECT_EQ(textOf(QStringLiteral("guideButton")), QStringLiteral("켜는 법"));

    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("guideButton")));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("pairingGuideSheet")); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("onboardingGuide")); }, 5000));
    EXPECT_FALSE(shown(QStringLiteral("connectNow")));

    ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("guideCloseButton"))));
    EXPECT_TRUE(waitUntil([&] { return !shown(QStringLiteral("onboardingGuide")); }, 10000));
    EXPECT_TRUE(popupOpened(QStringLiteral("pairingSheet")));
    EXPECT_TRUE(shownInSheet(QStringLiteral("methodPicker")));
}

// While the sheet waits for the QR scan, the spinner beside "QR 스캔을 기다리는 중…" is drawn, not
// an empty square.
TEST_F(PairingSheetWindowTest, TheSpinnerBesideTheQrWaitIsDrawn)
{
    ASSERT_NO_FATAL_FAILURE(openPairingSheet());
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("statusText")).startsWith(QStringLiteral("QR 스캔을 기다리는 중…")); }, 10000))
        << textOf(QStringLiteral("statusText")).toStdString();
    QQuickItem *spinner = inSheet(QStringLiteral("statusProgress"));
    ASSERT_TRUE(spinner && spinner->isVisible());
    QTest::qWait(500);
    const QRect area = spinner->mapRectToScene(QRectF(0, 0, spinner->width(), spinner->height())).toAlignedRect();
    const QImage picture = mainWindow->grabWindow();
    const QColor background = picture.pixelColor(area.left() - 2, area.center().y());
    int drawn = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            drawn += picture.pixelColor(x, y) != background ? 1 : 0;
    EXPECT_GT(drawn, area.width() * area.height() / 12) << drawn << " of " << area.width() * area.height() << " pixels drawn";
}

} // namespace
