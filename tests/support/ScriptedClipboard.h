#pragma once

#include "clipboard/ClipboardBackend.h"

#include <QList>
#include <QString>

#include <coroutine>
#include <memory>

class QMimeData;

// A Wayland compositor's clipboard as Qt shows it, played by the test. Our last write is what the
// clipboard reads until it is let go or, once taken, until another clipboard replaces it; else it
// reads the clipboard the compositor last announced. Taking our write, the compositor announces
// it back; when Qt replaces a write that was taken, that announcement can no longer be read. The
// compositor answers writes, and announces clipboards, only when the test says so, in the order
// the test chooses.
class ScriptedClipboard : public ClipboardBackend
{
    Q_OBJECT

public:
    // How writes are answered: by the test one by one, or at once.
    enum class Writes { answeredByTest, taken, refused };

    explicit ScriptedClipboard(Writes writes = Writes::answeredByTest);
    ~ScriptedClipboard() override;

    const QMimeData *read() const override;
    QCoro::Task<bool> write(QMimeData *data) override;
    void letGo() override;
    bool keyboardIsOurs() const override { return m_keyboardIsOurs; }

    // The compositor announces a clipboard: another program's copy, or one it keeps of ours.
    void announceText(const QString &text);
    // The clipboard's owner went away and nothing took its place: Qt then reads nothing, as when
    // our window lost the focus.
    void announceNothing();
    // The same clipboard announced again, as when a window of ours gets the focus back.
    void announceAgain();
    // The announced clipboard can no longer be read (another program has the focus now): it still
    // lists its types, but gives no data.
    void announcementGoesStale();
    // The compositor gives a window of ours the keyboard, or takes it away, whatever the toolkit
    // shows.
    void keyboardMoves(bool toUs);
    // Answers the oldest write still waiting; false when none waits.
    bool answer(bool taken);
    int waitingWrites() const { return int(m_waiting.size()); }

private:
    struct Answer
    {
        const QMimeData *data = nullptr;
        bool given = false;
        bool taken = false;
        std::coroutine_handle<> waiting;
    };
    struct AnswerAwaiter
    {
        std::shared_ptr<Answer> answer;
        bool await_ready() const noexcept { return answer->given; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { answer->waiting = handle; }
        bool await_resume() const noexcept { return answer->taken; }
    };

    void announce(QMimeData *data, bool ours = false);
    void settle(const Answer &answer);

    Writes m_writes;
    std::unique_ptr<QMimeData> m_written;
    bool m_writtenTaken = false;
    std::unique_ptr<QMimeData> m_announced;
    bool m_announcedIsOurs = false;
    QList<std::shared_ptr<Answer>> m_waiting;
    bool m_keyboardIsOurs = false;
};
