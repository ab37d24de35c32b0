#include "FakeEventLoop.h"
#include "QuorvantaCameraDeviceSource.h"
#include "QuorvantaCameraStreamSink.h"
#include "RecordingFrameOutput.h"
#include "TestSinkProducer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

class CameraStreamSinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(directory.isValid());
        std::string error;
        ASSERT_TRUE(sink.listen(path, error)) << error;
    }

    QTemporaryDir directory;
    std::string path = directory.filePath(QStringLiteral("camera.sock")).toStdString();
    FakeEventLoop loop;
    RecordingFrameOutput output;
    QuorvantaCameraDeviceSource device{output, loop, [] { return uint64_t(1); }};
    QuorvantaCameraStreamSink sink{device, loop};
};

TEST_F(CameraStreamSinkTest, SocketIsOpenOnlyToItsOwner)
{
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(CameraStreamSinkTest, SecondProducerIsToldBusyWhileTheFirstKeepsTheSink)
{
    auto first = std::make_unique<TestSinkProducer>(TestSinkProducer::connectTo(path));
    ASSERT_GE(first->fd(), 0);
    loop.serveReadable();
    ASSERT_TRUE(first->sendHello());
    loop.serveReadable();
    ASSERT_TRUE(first->readWelcome());

    TestSinkProducer second = TestSinkProducer::connectTo(path);
    ASSERT_GE(second.fd(), 0);
    loop.serveReadable();

    const auto busy = second.readPacket();
    ASSERT_TRUE(busy);
    ASSERT_EQ(busy->size(), 4u);
    EXPECT_EQ((*busy)[0], 103);
    EXPECT_TRUE(second.closedByPeer());
    EXPECT_TRUE(device.sinkActive());

    first.reset();
    loop.serveReadable();
    EXPECT_FALSE(device.sinkActive());
    EXPECT_FALSE(sink.hasProducer());
}

// A connection that never says hello would keep every later producer out: it is dropped when
// the hello deadline passes, and the next producer is welcomed.
TEST_F(CameraStreamSinkTest, ConnectionWithoutHelloIsDroppedAtTheDeadline)
{
    TestSinkProducer silent = TestSinkProducer::connectTo(path);
    ASSERT_GE(silent.fd(), 0);
    loop.serveReadable();
    ASSERT_TRUE(sink.hasProducer());
    EXPECT_EQ(loop.lastTimeoutDelay(), QuorvantaCameraStreamSink::helloTimeout);

    testing::internal::CaptureStderr();
    loop.tickTimers();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("dropped: no hello within 5 s"), std::string::npos) << log;
    EXPECT_FALSE(sink.hasProducer());
    EXPECT_TRUE(silent.closedByPeer());

    TestSinkProducer next = TestSinkProducer::connectTo(path);
    loop.serveReadable();
    ASSERT_TRUE(next.sendHello());
    loop.serveReadable();
    EXPECT_TRUE(next.readWelcome());

    // Said in time: the deadline no longer applies.
    loop.tickTimers();
    EXPECT_TRUE(sink.hasProducer());
    EXPECT_TRUE(device.sinkActive());
}

// Runs a peer as the user "nobody". It reaches the socket through a descriptor opened before it
// changed user, so no folder of the path, whatever its mode on this machine, stands in its way.
class CameraStreamSinkForeignPeerTest : public CameraStreamSinkTest {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root to run a peer as another user";
        CameraStreamSinkTest::SetUp();
        // Opened up so that only the credential check stands in the way.
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    }
};

// What the peer of another user saw, sent to the test through a pipe.
struct PeerReport
{
    int step = 0;  // 0: turned away; otherwise the step that failed
    int error = 0;
};

enum PeerStep { becomeNobody = 3, connectToSink = 4, notClosed = 5 };

// socketPath names the sink's socket through a descriptor of this process.
[[noreturn]] void runPeerAsNobody(const std::string &socketPath, int reportFd)
{
    PeerReport report;
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
        report = {becomeNobody, errno};
    } else if (TestSinkProducer intruder = TestSinkProducer::connectTo(socketPath); intruder.fd() < 0) {
        report = {connectToSink, errno};
    } else {
        intruder.sendHello();
        if (!intruder.closedByPeer())
            report = {notClosed, 0};
    }
    [[maybe_unused]] const ssize_t written = write(reportFd, &report, sizeof(report));
    _exit(0);
}

TEST_F(CameraStreamSinkForeignPeerTest, PeerOfAnotherUserIsTurnedAway)
{
    const int socketFile = open(path.c_str(), O_PATH | O_CLOEXEC);
    ASSERT_GE(socketFile, 0) << std::strerror(errno);
    int report[2];
    ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
    const pid_t child = fork();
    if (child == 0)
        runPeerAsNobody("/proc/self/fd/" + std::to_string(socketFile), report[1]);
    close(report[1]);
    close(socketFile);
    int status = 0;
    pid_t ended = 0;
    for (int round = 0; round < 1000 && ended == 0; ++round) {
        loop.serveReadable();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ended = waitpid(child, &status, WNOHANG);
    }
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        close(report[0]);
        FAIL() << "the peer of another user was never answered";
    }
    PeerReport seen;
    ASSERT_EQ(read(report[0], &seen, sizeof(seen)), ssize_t(sizeof(seen)));
    close(report[0]);
    EXPECT_EQ(seen.step, 0) << "3: could not become nobody, 4: could not connect, 5: not closed; "
                            << std::strerror(seen.error);
    EXPECT_FALSE(device.sinkActive());
    EXPECT_FALSE(sink.hasProducer());
}

} // namespace
