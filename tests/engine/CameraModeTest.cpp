/*
 * Checks how a camera's mounting angle is read from dumpsys text, how microphone gain is limited,
 * and how often the engine asks the phone for the angle. The parser cases run on text alone; the
 * last test sends the same sample dump through a simulated phone and counts the adb commands that
 * result.
 */
#include "SimulatedPhone.h"
#include "engine/CameraOrientation.h"
#include "engine/ScrcpyEngine.h"

#include <QCoroTask>

#include <gtest/gtest.h>

namespace {

// The back camera is fixed at 90 and indented with spaces; the front one is indented with tabs and
// takes its angle from %1, so a mixed-up camera shows as a wrong number.
const QString twoCameras = QStringLiteral(
    "== Camera HAL device device@3.2/legacy/0 (v3.2) static information: ==\n"
    "  Resource cost: 100\n"
    "  Facing: BACK\n"
    "  Orientation: 90\n"
    "\n"
    "== Camera HAL device device@3.2/legacy/1 (v3.2) static information: ==\n"
    "\tFacing: FRONT\n"
    "\tOrientation: %1\n");

struct OrientationCase {
    QString frontValue;
    QString facing;
    // Empty both for an upright camera and for a value that cannot be read.
    std::optional<QString> expected;
};

class CameraOrientationTest : public testing::TestWithParam<OrientationCase> {};

TEST_P(CameraOrientationTest, ReadsTheMountingAngleOfTheWantedCamera)
{
    const OrientationCase c = GetParam();
    EXPECT_EQ(CameraOrientation::fromDumpsys(twoCameras.arg(c.frontValue), c.facing), c.expected)
        << qPrintable(c.frontValue) << " " << qPrintable(c.facing);
}

// Angles are brought into one turn: -90 becomes 270 and 450 becomes 90. 0 and 360 both mean no
// rotation and give no value, as do words, empty text and a number too large for an integer.
// "Front-wide" still selects the FRONT camera, so neither case nor a suffix matters.
INSTANTIATE_TEST_SUITE_P(
    Dumpsys, CameraOrientationTest,
    testing::Values(OrientationCase{"270", "front", QStringLiteral("270")},
                    OrientationCase{"270", "back", QStringLiteral("90")},
                    OrientationCase{"270", "Front-wide", QStringLiteral("270")},
                    OrientationCase{"-90", "front", QStringLiteral("270")},
                    OrientationCase{"450", "front", QStringLiteral("90")},
                    OrientationCase{"0", "front", std::nullopt}, OrientationCase{"360", "front", std::nullopt},
                    OrientationCase{"ninety", "front", std::nullopt}, OrientationCase{"", "front", std::nullopt},
                    OrientationCase{"99999999999999999999", "front", std::nullopt}));

TEST(CameraOrientation, AnOrientationBeforeAnyFacingLineIsNotTaken)
{
    // The angle belongs to the facing line above it; here none precedes it, so the later "front"
    // must not claim it.
    EXPECT_EQ(CameraOrientation::fromDumpsys(QStringLiteral("Orientation: 90\nFacing: front\n"), "front"), std::nullopt);
}

TEST(CameraMode, MicrophoneGainIsKeptBetweenATenthAndFourTimes)
{
    EXPECT_FLOAT_EQ(ScrcpyEngine::clampedMicGain(10.0f), 4.0f);
    EXPECT_FLOAT_EQ(ScrcpyEngine::clampedMicGain(0.0f), 0.1f);
    EXPECT_FLOAT_EQ(ScrcpyEngine::clampedMicGain(1.5f), 1.5f);
}

// The phone is asked once per serial and facing, also when the answer was "upright"; an adb
// failure is not remembered, so the next start asks again.
TEST(CameraMode, TheOrientationIsAskedOncePerCameraUnlessAdbFailed)
{
    SimulatedPhone phone;
    ScrcpyEngine engine;
    const QString probe = QStringLiteral("-s R58M shell dumpsys media.camera");
    const auto asks = [&] { return phone.commandLinesContaining(QStringLiteral("media.camera")).size(); };

    phone.simulator().setFault(probe, 1, {}, QStringLiteral("error"));
    EXPECT_EQ(QCoro::waitFor(engine.probeCameraOrientation("R58M", "front")), std::nullopt);
    phone.simulator().setFault(probe, 0, twoCameras.arg("0"), {});
    // Upright also gives no value, so the result looks just like the failure above; only the count
    // of commands tells them apart.
    EXPECT_EQ(QCoro::waitFor(engine.probeCameraOrientation("R58M", "front")), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(engine.probeCameraOrientation("R58M", "front")), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(engine.probeCameraOrientation("R58M", "back")), QStringLiteral("90"));
    EXPECT_EQ(QCoro::waitFor(engine.probeCameraOrientation("R58M", "back")), QStringLiteral("90"));
    // Three commands for five calls: the failed front probe, the front probe that answered 0, and
    // the first back probe. The second front and back answers come from memory.
    EXPECT_EQ(asks(), 3);
}

} // namespace
