/*
 * Checks that CompanionActions passes screenshot, recording and launch calls on to the object set
 * as its bridge, and offers only what that object can do. Bridges here are unrelated QObject
 * classes or null, so the abilities have to be found at run time. Setting another bridge, or
 * destroying the current one, must cut the link to the old one.
 */
#include "windows/CompanionActions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A bridge that offers every phone action the mirroring windows use.
class RecordingBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)

public:
    bool isRecording() const { return m_recording; }
    QStringList calls;

    Q_INVOKABLE void takeScreenshot() { calls << QStringLiteral("screenshot"); }
    Q_INVOKABLE void startScreenRecording() { setRecording(true); }
    Q_INVOKABLE void stopScreenRecording() { setRecording(false); }
    Q_INVOKABLE void launchApp(const QString &package) { calls << QStringLiteral("launch ") + package; }

signals:
    void isRecordingChanged();

private:
    void setRecording(bool recording)
    {
        // The call is logged and the signal sent even if the state does not change, so one start
        // and one stop give exactly two signals.
        calls << (recording ? QStringLiteral("start") : QStringLiteral("stop"));
        m_recording = recording;
        emit isRecordingChanged();
    }
    bool m_recording = false;
};

// A bridge without those actions, as the companion bridge is today.
class PlainBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRecording READ isRecording CONSTANT)

public:
    // Claims to be recording but has no method to stop it, so CompanionActions must not pass this
    // value on.
    bool isRecording() const { return true; }
};

TEST(CompanionActionsTest, ForwardsTheActionsAndFollowsTheRecordingState)
{
    RecordingBridge bridge;
    CompanionActions actions;
    actions.setBridge(&bridge);
    EXPECT_TRUE(actions.recordsScreen());
    EXPECT_TRUE(actions.launchesApps());
    // Created after setBridge, so signals from setting the bridge are not counted.
    QSignalSpy recordingChanged(&actions, &CompanionActions::recordingChanged);

    actions.takeScreenshot();
    actions.startScreenRecording();
    EXPECT_TRUE(actions.recording());
    actions.stopScreenRecording();
    EXPECT_FALSE(actions.recording());
    actions.launchApp(QStringLiteral("com.example.notes"));

    EXPECT_EQ(bridge.calls, QStringList({"screenshot", "start", "stop", "launch com.example.notes"}));
    EXPECT_EQ(recordingChanged.count(), 2);
}

TEST(CompanionActionsTest, ABridgeWithoutTheActionsOrNoBridgeOffersNothing)
{
    PlainBridge plain;
    QObject *const bridges[] = {&plain, nullptr};
    for (QObject *bridge : bridges) {
        CompanionActions actions;
        actions.setBridge(bridge);
        EXPECT_FALSE(actions.recordsScreen());
        EXPECT_FALSE(actions.launchesApps());
        EXPECT_FALSE(actions.recording()) << "recording is only shown where it can be stopped";
        // There is nothing to compare for these calls; they only have to return without harm when
        // no method or no bridge exists.
        actions.takeScreenshot();
        actions.startScreenRecording();
        actions.launchApp(QStringLiteral("com.example"));
    }
}

TEST(CompanionActionsTest, ALostOrReplacedBridgeNoLongerChangesTheState)
{
    CompanionActions actions;
    RecordingBridge first;
    actions.setBridge(&first);
    actions.startScreenRecording();
    EXPECT_TRUE(actions.recording());

    RecordingBridge second;
    actions.setBridge(&second);
    EXPECT_FALSE(actions.recording());
    QSignalSpy recordingChanged(&actions, &CompanionActions::recordingChanged);
    // The first bridge really goes from recording to stopped and emits its signal, yet the count
    // stays at 0 because it is no longer connected.
    QMetaObject::invokeMethod(&first, "stopScreenRecording");
    EXPECT_EQ(recordingChanged.count(), 0);

    {
        // Destroyed at the end of this block while still set, so actions must notice the loss
        // itself.
        RecordingBridge gone;
        actions.setBridge(&gone);
    }
    EXPECT_FALSE(actions.recordsScreen());
    actions.takeScreenshot();
}

} // namespace

#include "CompanionActionsTest.moc"
