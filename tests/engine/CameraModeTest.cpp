#include "engine/CameraOrientation.h"
#include "engine/ScrcpyEngine.h"

#include <gtest/gtest.h>

namespace {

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
    std::optional<QString> expected;
};

class CameraOrientationTest : public testing::TestWithParam<OrientationCase> {};

TEST_P(CameraOrientationTest, ReadsTheMountingAngleOfTheWantedCamera)
{
    const OrientationCase c = GetParam();
    EXPECT_EQ(CameraOrientation::fromDumpsys(twoCameras.arg(c.frontValue), c.facing), c.expected)
        << qPrintable(c.frontValue) << " " << qPrintable(c.facing);
}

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
    EXPECT_EQ(CameraOrientation::fromDumpsys(QStringLiteral("Orientation: 90\nFacing: front\n"), "front"), std::nullopt);
}

TEST(CameraMode, MicrophoneGainIsKeptBetweenATenthAndFourTimes)
{
    EXPECT_FLOAT_EQ(ScrcpyEngine::clampedMicGain(10.0f), 4.0f);
    EXPECT_FLOAT_EQ(ScrcpyEngine::clampedMicGain(0.0f), 0.1f);
    EXPECT_FLOAT_EQ(ScrcpyEngine::clampedMicGain(1.5f), 1.5f);
}

} // namespace
