/*
 * Tests VirtualMic with a scripted device in place of the audio system, so the test chooses the
 * registry answers, the publish result and the delays. The device's slow callbacks run off the
 * main thread and their results come back through the main event loop, which waitForStatus and
 * settle keep running. Creating a VirtualMic already starts a probe, so answer 0 belongs to
 * start-up and later ones to the install or refresh that follows. The device is declared before
 * the microphone that calls into it and so outlives it.
 */
#include "media/VirtualMic.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// A device whose registry answers are scripted: `findAnswers` is consumed one per
// probe, then the last answer repeats.
struct ScriptedDevice {
    // Atomic because callbacks on other threads change or read them while the test runs.
    // findAnswers and publishError are plain and are set before the VirtualMic is created.
    std::atomic<int> publishCalls{0};
    std::atomic<int> probes{0};
    std::vector<tl::expected<bool, QString>> findAnswers{false};
    std::optional<VirtualMicSink::SinkError> publishError;
    std::atomic<bool> published{false};
    std::atomic<bool> releasePublish{true};
    std::atomic<bool> releaseFirstProbe{true};

    VirtualMic::Device device()
    {
        VirtualMic::Device d;
        d.find = [this] {
            // The number is taken before the wait, so a held first probe still gives answer 0
            // after later probes have overtaken it.
            const int index = probes++;
            while (index == 0 && !releaseFirstProbe)
                QThread::msleep(5);
            // With {false, true} probe 0 gives false and later probes give true. The list must not
            // be empty, as size() - 1 would wrap around.
            return findAnswers[std::min<size_t>(index, findAnswers.size() - 1)];
        };
        d.publish = [this]() -> tl::expected<void, VirtualMicSink::SinkError> {
            // Counted before the hold, so a test can see that a publish is under way.
            ++publishCalls;
            while (!releasePublish)
                QThread::msleep(5);
            if (publishError)
                return tl::unexpected(*publishError);
            published = true;
            return {};
        };
        d.isPublished = [this] { return published.load(); };
        d.pollIntervalMs = 20;
        return d;
    }
};

// Succeeds at once if the status already matches, so a caller expecting the same status again must
// first see it change.
bool waitForStatus(VirtualMic &mic, VirtualMic::Status status)
{
    return QTest::qWaitFor([&] { return mic.status() == status; }, 5000);
}

// Waits until `probes` registry answers were given and their results delivered.
void settle(const ScriptedDevice &scripted, int probes)
{
    // The counter rises when a probe begins, before its answer is out; the extra 50 ms let that
    // answer travel back and be handled here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scripted.probes >= probes; }, 5000));
    QTest::qWait(50);
}

} // namespace

TEST(VirtualMic, refreshMapsTheRegistryAnswerToAStatus)
{
    struct Case {
        tl::expected<bool, QString> answer;
        VirtualMic::Status status;
    };
    const std::vector<Case> cases{
        {true, VirtualMic::Status::installed},
        {false, VirtualMic::Status::notInstalled},
        {tl::unexpected(QStringLiteral("no daemon")), VirtualMic::Status::failed},
    };
    for (const Case &c : cases) {
        ScriptedDevice scripted;
        scripted.findAnswers = {c.answer};
        VirtualMicSink sink;
        VirtualMic mic(sink, scripted.device());
        settle(scripted, 1);
        EXPECT_EQ(mic.status(), c.status);
    }
}

TEST(VirtualMic, installFindsTheNodeOnTheThirdPoll)
{
    ScriptedDevice scripted;
    // The first answer serves the start-up probe, the other three the polls of the install.
    scripted.findAnswers = {false, false, false, true};
    VirtualMicSink sink;
    VirtualMic mic(sink, scripted.device());
    settle(scripted, 1);
    QElapsedTimer clock;
    clock.start();
    mic.install();
    EXPECT_EQ(mic.status(), VirtualMic::Status::installing);
    ASSERT_TRUE(waitForStatus(mic, VirtualMic::Status::installed));
    // Three polls have two waits of 20 ms between them.
    EXPECT_GE(clock.elapsed(), 2 * 20);
    EXPECT_EQ(scripted.probes, 4);
}

TEST(VirtualMic, nodeThatNeverAppearsNeedsARestart)
{
    ScriptedDevice scripted;
    VirtualMicSink sink;
    VirtualMic mic(sink, scripted.device());
    settle(scripted, 1);
    mic.install();
    ASSERT_TRUE(waitForStatus(mic, VirtualMic::Status::needsRestart));
    EXPECT_EQ(scripted.probes, 1 + VirtualMic::devicePolls);
    mic.refreshStatus();
    // The refresh adds one probe. Its plain false would otherwise mean notInstalled, but here the
    // publish succeeded, so needsRestart stands.
    settle(scripted, 2 + VirtualMic::devicePolls);
    EXPECT_EQ(mic.status(), VirtualMic::Status::needsRestart) << "the published node is still missing";
}

TEST(VirtualMic, publishFailuresReportTheirStatusAfterThePolls)
{
    using Case = VirtualMicSink::SinkError::Case;
    struct Row {
        Case error;
        VirtualMic::Status status;
        QString message;
    };
    const std::vector<Row> rows{
        {Case::openFailed, VirtualMic::Status::failed, QStringLiteral("가상 마이크를 만들지 못했어요.")},
        {Case::startFailed, VirtualMic::Status::failed, QStringLiteral("가상 마이크를 만들지 못했어요.")},
        {Case::noComponent, VirtualMic::Status::needsRestart, QString()},
    };
    for (const Row &row : rows) {
        ScriptedDevice scripted;
        // findAnswers stays false, so the polls find no node and the publish error decides the
        // status. Its own text, boom, does not reach the failure message.
        scripted.publishError = VirtualMicSink::SinkError{row.error, -22, QStringLiteral("boom")};
        VirtualMicSink sink;
        VirtualMic mic(sink, scripted.device());
        settle(scripted, 1);
        mic.install();
        EXPECT_TRUE(waitForStatus(mic, row.status));
        EXPECT_EQ(mic.failureMessage(), row.message);
    }
}

// A status refresh while the install runs must not let a second install start.
TEST(VirtualMic, secondInstallWhileOneRunsIsIgnoredEvenAfterARefresh)
{
    ScriptedDevice scripted;
    scripted.releasePublish = false;
    VirtualMicSink sink;
    VirtualMic mic(sink, scripted.device());
    settle(scripted, 1);
    mic.install();
    ASSERT_TRUE(QTest::qWaitFor([&] { return scripted.publishCalls == 1; }, 2000));
    mic.refreshStatus();
    settle(scripted, 2);
    // The refresh has replaced installing although the install still runs, so the status alone
    // cannot keep the next two calls from publishing again.
    EXPECT_EQ(mic.status(), VirtualMic::Status::notInstalled);
    mic.install();
    mic.install();
    scripted.releasePublish = true;
    ASSERT_TRUE(waitForStatus(mic, VirtualMic::Status::needsRestart));
    EXPECT_EQ(scripted.publishCalls, 1);

    mic.install();
    // The status was needsRestart already, so without this check the wait below could pass without
    // a second install.
    EXPECT_EQ(mic.status(), VirtualMic::Status::installing);
    ASSERT_TRUE(waitForStatus(mic, VirtualMic::Status::needsRestart));
    EXPECT_EQ(scripted.publishCalls, 2) << "a finished install may run again";
}

// The registry answer of a probe made before an install (the one at start-up) arrives after the
// install has found its node: it is out of date and must not undo the install.
TEST(VirtualMic, probeOvertakenByAnInstallLeavesTheInstallsOutcome)
{
    ScriptedDevice scripted;
    scripted.releaseFirstProbe = false;
    // The held probe 0 will give the stale false; the install's poll is probe 1 and gives true.
    scripted.findAnswers = {false, true};
    VirtualMicSink sink;
    VirtualMic mic(sink, scripted.device());
    // The start-up probe must have taken number 0 before the install polls, or the install's own
    // poll could be the one held.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scripted.probes == 1; }, 2000));
    mic.install();
    ASSERT_TRUE(waitForStatus(mic, VirtualMic::Status::installed));
    scripted.releaseFirstProbe = true;
    // The stale answer is given and its continuation queued for the main thread: deliver it.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(2000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(mic.status(), VirtualMic::Status::installed);
}

TEST(VirtualMic, sinkStartsOnlyWhenInstalledAndPublished)
{
    ScriptedDevice scripted;
    scripted.findAnswers = {true};
    VirtualMicSink sink;
    VirtualMic mic(sink, scripted.device());
    QSignalSpy streaming(&mic, &VirtualMic::isStreamingChanged);
    mic.stopSink();
    EXPECT_EQ(streaming.count(), 0);
    // The event loop has not run yet, so the start-up answer has not been delivered.
    mic.startSink();
    EXPECT_FALSE(mic.isStreaming()) << "not installed yet";
    settle(scripted, 1);
    // The registry answer makes the status installed, but scripted.published is still false.
    mic.startSink();
    EXPECT_FALSE(mic.isStreaming()) << "the node was never published by this sink";
}

// Once turned on, the microphone comes back at the next start: published again, shown as
// being installed (never as not installed) until the node is found.
TEST(VirtualMic, microphoneTurnedOnIsPublishedAgainAtTheNextStart)
{
    // Plays the stored setting: it outlives both microphones, as a setting outlives a run of the
    // app.
    bool remembered = false;
    const auto rememberedIn = [&](ScriptedDevice &scripted) {
        VirtualMic::Device device = scripted.device();
        device.isRemembered = [&] { return remembered; };
        device.remember = [&] { remembered = true; };
        return device;
    };
    {
        ScriptedDevice firstRun;
        firstRun.findAnswers = {false, true};
        VirtualMicSink sink;
        VirtualMic mic(sink, rememberedIn(firstRun));
        settle(firstRun, 1);
        EXPECT_EQ(mic.status(), VirtualMic::Status::notInstalled);
        mic.install();
        ASSERT_TRUE(waitForStatus(mic, VirtualMic::Status::installed));
    }
    ASSERT_TRUE(remembered);

    ScriptedDevice nextRun;
    nextRun.findAnswers = {false, false, true};
    VirtualMicSink sink;
    VirtualMic mic(sink, rememberedIn(nextRun));
    // Begins with the status right after construction, before the event loop runs, so even a brief
    // notInstalled would show in the list.
    QList<VirtualMic::Status> seen{mic.status()};
    QObject::connect(&mic, &VirtualMic::statusChanged, [&] { seen.append(mic.status()); });
    ASSERT_TRUE(waitForStatus(mic, VirtualMic::Status::installed));
    // The test did not call install for this run, so the one publish comes from the start-up
    // itself.
    EXPECT_EQ(nextRun.publishCalls, 1);
    EXPECT_EQ(seen, QList({VirtualMic::Status::installing, VirtualMic::Status::installed}));
}

// A publish that failed does not turn the microphone on for the next start.
TEST(VirtualMic, failedInstallIsNotRemembered)
{
    bool remembered = false;
    ScriptedDevice scripted;
    scripted.publishError = VirtualMicSink::SinkError{VirtualMicSink::SinkError::Case::openFailed, -22, {}};
    VirtualMic::Device device = scripted.device();
    device.remember = [&] { remembered = true; };
    VirtualMicSink sink;
    VirtualMic mic(sink, device);
    settle(scripted, 1);
    mic.install();
    // Waiting for the final status first makes the check below cover the whole install.
    ASSERT_TRUE(waitForStatus(mic, VirtualMic::Status::failed));
    EXPECT_FALSE(remembered);
}
