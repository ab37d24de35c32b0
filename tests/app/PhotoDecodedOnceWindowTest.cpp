// The real main window against a simulated phone whose camera folder holds one photo: the home
// page's recent photos and the gallery show it from one decode, and the wait for it is shown.
#include "MainWindowBench.h"

#include "app/AppParts.h"
#include "app/CompanionBridge.h"
#include "platform/UserDefaults.h"
#include "support/DecodeCount.h"

#include "../photoedit/PictureFixtures.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString phone = QStringLiteral("galaxy");
const QString photo = QStringLiteral("/sdcard/DCIM/Camera/20261201_101500.jpg");

class PhotoDecodedOnceWindowTest : public ::testing::Test, public MainWindowBench
{
protected:
    PhotoDecodedOnceWindowTest()
        : MainWindowBench(phone)
    {
        bridgeDefaults = &UserDefaults::standard();
        // A camera photo's size: its thumbnail is decoded scaled, as a phone's photos are.
        simulator.writePhoneFile(phone, photo, PictureFixtures::encoded(PictureFixtures::quadrants({4000, 3000}), "JPEG"));
        plugInPhoneWithCompanion();
        UserDefaults::standard().set(QStringLiteral("onboardingGuideShown"), true);
    }

    // Before the first decoder starts, so every decoder of this program counts.
    static void SetUpTestSuite() { count = std::make_unique<DecodeCount>(); }
    static void TearDownTestSuite() { count.reset(); }

    AppDelegate::Parts parts() override
    {
        AppDelegate::Parts bench = MainWindowBench::parts();
        return appParts(std::unique_ptr<CompanionBridge>(static_cast<CompanionBridge *>(bench.bridge.release())));
    }

    static inline std::unique_ptr<DecodeCount> count;
};

// Connect, then open the gallery while the home page's photo is still being decoded: both show
// the one decode.
TEST_F(PhotoDecodedOnceWindowTest, ThePhotoOnTheHomePageAndInTheGalleryIsDecodedOnce)
{
    ASSERT_TRUE(count->isValid());
    ASSERT_NO_FATAL_FAILURE(loadMainWindow());
    delegate->applicationDidFinishLaunching();
    ASSERT_TRUE(bridgeConnects(30000)) << bridge().failureMessage().toStdString();
    ASSERT_TRUE(waitUntil([&] { return count->taken() > 0; }, 30000)) << "the home page decoded nothing";

    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("gallery")));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *cell = shownItem(QStringLiteral("galleryCell"));
        return cell && cell->property("hasFile").toBool() && !shownItem(QStringLiteral("thumbnailBusy"), cell);
    }, 30000));
    EXPECT_FALSE(shownItem(QStringLiteral("thumbnailPlaceholder"), shownItem(QStringLiteral("galleryCell"))));
    // A second decode asked for meanwhile would be under way by now.
    QTest::qWait(1000);
    EXPECT_EQ(count->taken(), 1);
}

} // namespace
