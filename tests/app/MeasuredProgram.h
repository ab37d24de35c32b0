#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

// A program started for its figures: how long it took to draw its first frame, how many frames
// it drew, its processor time and its resident memory. Frames are the lines that Qt Quick's
// render-loop timing category writes, less those its render-loop category marks as skipped (a
// window not ready to draw), so the environment turns both categories on. The program ends with
// the object.
class MeasuredProgram
{
public:
    MeasuredProgram(const QString &program, const QStringList &arguments, QProcessEnvironment environment);
    ~MeasuredProgram();
    MeasuredProgram(const MeasuredProgram &) = delete;
    MeasuredProgram &operator=(const MeasuredProgram &) = delete;

    // The environment a measured program needs on top of the one given: the display, and frame lines.
    static QProcessEnvironment withFrameLines(QProcessEnvironment environment, const QString &display);

    bool waitForFirstFrame(int milliseconds);
    // From the start of the process to its first frame line; negative before it.
    qint64 firstFrameMilliseconds() const { return m_firstFrame; }
    int framesDrawn();
    std::chrono::milliseconds processorTime() const;
    qint64 residentKilobytes() const;
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // What it wrote on its error output (for a failure's message).
    QString output() const { return QString::fromUtf8(m_output.right(4000)); }

private:
    void readOutput();

    QProcess m_process;
    QElapsedTimer m_sinceStart;
    qint64 m_firstFrame = -1;
    int m_frames = 0;
    bool m_skippedFrameLinePending = false;
    QByteArray m_pending;
    QByteArray m_output;
};
