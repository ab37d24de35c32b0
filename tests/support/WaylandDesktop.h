#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

// The desktop around a test window of tests/support/with-weston or with-sway: other programs
// that copy and paste through the compositor's clipboard (wl-clipboard, and xclip through the
// compositor's XWayland bridge), and the user's clicks.
namespace WaylandDesktop {

enum class Compositor { weston, sway, mutter };
// The compositor the test runs on, as its wrapper script names it.
Compositor compositor();
// Weston and mutter give X11 programs the clipboard whichever window has the focus; wlroots only
// while an X11 window has it.
bool x11ProgramsShareTheClipboardUnfocused();
// Weston refuses a write whose serial is not newer than the clipboard's; wlroots refuses only an
// older one, and mutter takes either.
bool refusesWritesNotNewerThanTheClipboard();

// Another program copies the text: it takes the focus for a moment, as wl-copy does, with a
// serial newer than any of ours, and gives it back when it is done.
bool otherProgramCopies(const QString &text);
// What another program pastes now: the compositor's clipboard, whoever holds it.
QString otherProgramPastes();
// The bytes another program gets when it asks for the type; none when the clipboard lacks it.
QByteArray otherProgramPastesAs(const QString &type);
// The types the clipboard offers another program now.
QStringList otherProgramSeesTypes();
// An X11 program copies the text through the XWayland bridge, as xclip does: it stays to
// serve the text until another program copies (or, at the latest, for a minute).
bool x11ProgramCopies(const QString &text);
// What an X11 program pastes now, through the bridge.
QString x11ProgramPastes();
// The user's pointer, which rests outside the compositor's output until moved into it; a click
// there goes to the focused window, with a fresh serial. Coming over a window gives it a fresh
// serial too: so does coming back when another program's window leaves again.
void movePointerInto(int x, int y);
void click();
// A command to sway, as its own swaymsg sends it; whether sway carried it out.
bool swayCommand(const QString &command);

// Another program's window, which the compositor gives the keyboard while it is open: weston puts
// it at a random place, never over the output's last pixel; sway tiles it right of ours. Closed
// when destroyed.
class OtherProgramWindow
{
public:
    OtherProgramWindow();
    ~OtherProgramWindow();
    OtherProgramWindow(const OtherProgramWindow &) = delete;
    OtherProgramWindow &operator=(const OtherProgramWindow &) = delete;

    bool isOpen() const;

private:
    QProcess *m_program;
};

} // namespace WaylandDesktop
