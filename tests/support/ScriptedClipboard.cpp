/*
 * Plays a clipboard from two owned slots, the last write and the last announcement, and reads the
 * write first. A write fills its slot, then either settles at once or queues an answer that keeps
 * the coroutine suspended until answer() resumes it. Both ways go through settle(), which marks a
 * taken write and announces a copy of it back.
 */
#include "support/ScriptedClipboard.h"

#include <QMimeData>

namespace {
QMimeData *copyOf(const QMimeData &data, bool withData)
{
    auto *copy = new QMimeData;
    for (const QString &type : data.formats())
        copy->setData(type, withData ? data.data(type) : QByteArray());
    return copy;
}
} // namespace

ScriptedClipboard::ScriptedClipboard(Writes writes)
    : m_writes(writes)
{
}

ScriptedClipboard::~ScriptedClipboard() = default;

const QMimeData *ScriptedClipboard::read() const
{
    return m_written ? m_written.get() : m_announced.get();
}

// Qt lets go of the write it replaces: an announcement of that one has nothing left to give.
QCoro::Task<bool> ScriptedClipboard::write(QMimeData *data)
{
    if (m_writtenTaken && m_announcedIsOurs)
        announcementGoesStale();
    m_written.reset(data);
    m_writtenTaken = false;
    auto answer = std::make_shared<Answer>();
    answer->data = data;
    if (m_writes == Writes::answeredByTest) {
        m_waiting.append(answer);
        // Named: GCC 12 destroys a temporary in the awaited expression twice.
        AnswerAwaiter awaiter{answer};
        co_return co_await awaiter;
    }
    answer->taken = m_writes == Writes::taken;
    settle(*answer);
    co_return answer->taken;
}

void ScriptedClipboard::letGo()
{
    m_written.reset();
    m_writtenTaken = false;
}

void ScriptedClipboard::announceText(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    announce(data);
}

void ScriptedClipboard::announceNothing()
{
    announce(nullptr);
}

void ScriptedClipboard::announceAgain()
{
    emit announced();
}

void ScriptedClipboard::announcementGoesStale()
{
    if (m_announced)
        m_announced.reset(copyOf(*m_announced, false));
}

// Another clipboard replaces our write if the compositor had taken it.
void ScriptedClipboard::keyboardMoves(bool toUs)
{
    m_keyboardIsOurs = toUs;
    if (toUs)
        emit keyboardCameToUs();
}

void ScriptedClipboard::announce(QMimeData *data, bool ours)
{
    // Our own announcement is exempt: settle() has just set m_writtenTaken, so without this check
    // the write would be dropped as soon as it was taken.
    if (m_writtenTaken && !ours) {
        m_written.reset();
        m_writtenTaken = false;
    }
    m_announced.reset(data);
    m_announcedIsOurs = ours;
    emit announced();
}

void ScriptedClipboard::settle(const Answer &answer)
{
    // The answer's pointer is compared, not followed: a newer write or letGo() may have deleted
    // its data already.
    if (answer.data != m_written.get() || !answer.taken)
        return;
    m_writtenTaken = true;
    announce(copyOf(*m_written, true), true);
}

bool ScriptedClipboard::answer(bool taken)
{
    if (m_waiting.isEmpty())
        return false;
    // Off the list before anything is emitted or resumed, so a write started from there waits for
    // its own answer.
    const std::shared_ptr<Answer> answer = m_waiting.takeFirst();
    answer->given = true;
    answer->taken = taken;
    // Settled before the writer resumes, so its code after the await finds the clipboard already
    // announced.
    settle(*answer);
    if (answer->waiting)
        answer->waiting.resume();
    return true;
}
