#pragma once

#include <QRasterWindow>
#include <QString>

// A window of the test on the compositor of tests/support/with-weston, with-sway or with-mutter,
// as the application's main window is on a desktop: the compositor gives it the focus, and it
// fills the output (on sway, until another window is tiled beside it). Every wait here has a
// deadline of 10 s.
class WaylandTestWindow : public QRasterWindow
{
public:
    ~WaylandTestWindow() override;

    // Shows the window; false when the focus did not come.
    bool showWithFocus();
    // Waits until the window has the focus (again).
    bool hasFocus();
    // A click of the user into the window, press and release, each of which the compositor sends
    // with a fresh serial; false when it never arrived whole. The pointer rests where it clicked,
    // as below: nothing gives the window a newer serial until the user moves or clicks again.
    bool userClicks();
    // The user's pointer rests in the window's last pixel, which no other program's window
    // covers: nothing gives ours a fresh serial until the user moves or clicks.
    bool userRestsThePointer();
    // With another program's window open, the user's pointer leaves ours: for weston's panel, at
    // the top of the output, shown over our window once another program's window is active; on
    // sway for the other window, tiled beside ours; on mutter for the other window, wherever mutter
    // placed it. (Leaving the output keeps the pointer's focus where it was.)
    bool userMovesThePointerAway();
    // On sway, which draws a window's title bar outside it: shows ours, or takes it away again.
    bool showsATitleBar(bool shown);
    // A click of the user on that title bar: the window gets the keyboard, and no click; false
    // when the focus did not come, or the click reached the window.
    bool userClicksTheTitleBar();
    // Another program copies the text, or pastes what the clipboard holds: it takes the focus for
    // a moment and gives it back. False (or nothing pasted) when the focus did not come back.
    bool otherProgramCopies(const QString &text);
    QString otherProgramPastes();
    // What it gets asking for the type (none when the type is not offered).
    QByteArray otherProgramPastesAs(const QString &type);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool pointerFindsAnotherWindow();
    // Says where the pointer was last seen instead; false.
    bool pointerMissed(QPoint spot) const;

    int m_presses = 0;
    int m_releases = 0;
    bool m_pointerInside = false;
    QPoint m_pointer;
    bool m_closing = false;
    bool m_noFrameAwaited = false;
};
