// The real main window against a simulated phone: an edited photo saved to the phone from the
// gallery's preview still reaches the phone when the user leaves the gallery at once, and the
// user still learns how the save ended.
#include "MainWindowBench.h"

#include "app/AppParts.h"
#include "app/CompanionBridge.h"
#include "platform/UserDefaults.h"
#include "support/QuickItemSearch.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString serial = QStringLiteral("R5CT10ABCDE");
const QString phone = QStringLiteral("galaxy");
const QString photo = QStringLiteral("/sdcard/DCIM/Camera/20261201_101500.jpg");
const QString savedPhoto = QStringLiteral("/sdcard/Pictures/Quorvanta/20261201_101500_edit.png");
const QString makeFolder = QStringLiteral("-s %1 shell mkdir").arg(serial);

QByteArray jpeg()
{
    QImage image(QSize(1200, 900), QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

struct Ending
{
    const char *name;
    bool pushFails;
    QString toast;
    bool onPhone;
};

class PhotoSaveOutlivesPageTest : public ::testing::TestWithParam<Ending>, public MainWindowBench
{
protected:
    PhotoSaveOutlivesPageTest()
        : MainWindowBench(phone)
    {
        bridgeDefaults = &UserDefaults::standard();
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {{"model", "SM_S918N"}}}});
        simulator.setProperties(phone, {{QStringLiteral("ro.serialno"), serial},
                                        {QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                        {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")}});
        simulator.writePhoneFile(phone, photo, jpeg());
        companion.install();
        companion.setCode(QStringLiteral("ABCD2345EFGH"));
        companion.start();
        UserDefaults::standard().set(QStringLiteral("onboardingGuideShown"), true);
    }

    // The application's own parts, the photo saver among them, around the bench's bridge.
    AppDelegate::Parts parts() override
    {
        AppDelegate::Parts bench = MainWindowBench::parts();
        return appParts(std::unique_ptr<CompanionBridge>(static_cast<CompanionBridge *>(bench.bridge.release())));
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(loadMainWindow());
        delegate->applicationDidFinishLaunching();
        ASSERT_TRUE(bridgeConnects(30000)) << bridge().failureMessage().toStdString();
    }

    void TearDown() override
    {
        for (QObject *root : engine.rootObjects())
            delete root;
    }

    QObject *previewModel() const
    {
        QQuickItem *preview = find(QStringLiteral("photoPreview"));
        return preview ? preview->property("model").value<QObject *>() : nullptr;
    }

    // Other screens have buttons of the same names.
    QQuickItem *inPreview(const QString &name) const { return findQuickItem(find(QStringLiteral("photoPreview")), name); }

    // Opens the gallery's one photo, turns it and chooses "휴대폰에 저장" in the preview's menu.
    void editAndSaveToPhone()
    {
        ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("gallery")));
        // A picture opens once its file is on the computer: slow while the sanitizer suite loads the machine.
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem *cell = find(QStringLiteral("galleryCell"));
            return cell && cell->property("hasFile").toBool();
        }, 60000)) << "no photo shown";
        ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("galleryCell"))));
        ASSERT_TRUE(waitUntil([&] { return previewModel() && previewModel()->property("canSave").toBool(); }, 30000));

        ASSERT_NO_FATAL_FAILURE(click(inPreview(QStringLiteral("rotateRightButton"))));
        ASSERT_TRUE(waitUntil([&] {
            return previewModel()->property("edited").toBool() && previewModel()->property("canSave").toBool();
        }, 20000));

        ASSERT_NO_FATAL_FAILURE(click(inPreview(QStringLiteral("saveButton"))));
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("saveToPhone")); }, 5000));
        ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("saveToPhone"))));
    }

    QString toastShown() const
    {
        QQuickItem *toast = find(QStringLiteral("phoneActionToast"));
        return toast && toast->isVisible() ? toast->property("message").toString() : QString();
    }
};

// The save is caught while it makes the phone's folder, the user opens 파일 meanwhile, and only once
// the gallery page is gone does the phone go on.
TEST_P(PhotoSaveOutlivesPageTest, LeavingTheGalleryMidSaveKeepsTheSaveAndItsMessage)
{
    const Ending ending = GetParam();
    if (ending.pushFails)
        simulator.setFault(QStringLiteral("-s %1 push").arg(serial), 1, {}, QStringLiteral("adb: error: failed to copy\n"));
    simulator.hold(makeFolder);
    const qsizetype foldersBefore = adbCommandsWith(QStringLiteral("mkdir"));

    ASSERT_NO_FATAL_FAILURE(editAndSaveToPhone());
    ASSERT_TRUE(waitUntil([&] { return adbCommandsWith(QStringLiteral("mkdir")) > foldersBefore; }, 20000));
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("files")));
    ASSERT_TRUE(waitUntil([&] { return !find(QStringLiteral("galleryView")); }, 10000));
    ASSERT_EQ(adbCommandsWith(QStringLiteral("push")), 0);
    simulator.release(makeFolder);

    EXPECT_TRUE(waitUntil([&] { return adbCommandsWith(QStringLiteral("push")) == 1; }, 20000)) << "nothing pushed";
    EXPECT_TRUE(waitUntil([&] { return toastShown() == ending.toast; }, 20000))
        << "shown: " << toastShown().toStdString();
    EXPECT_EQ(QFileInfo::exists(simulator.localPathOf(phone, savedPhoto)), ending.onPhone);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, PhotoSaveOutlivesPageTest,
    ::testing::Values(Ending{"Saved", false, QStringLiteral("휴대폰 ‘Pictures/Quorvanta’에 저장했어요"), true},
                      Ending{"PushFailed", true, QStringLiteral("휴대폰에 저장하지 못했어요."), false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
