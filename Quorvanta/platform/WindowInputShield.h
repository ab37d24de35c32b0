#pragma once

#include <QObject>

// While it lives, no window of the app takes keyboard or pointer input: a dialog of another
// program (the desktop's file chooser) is modal over them, as the app's own modal layers are.
// Lifted, it lets input through again without ending.
class WindowInputShield : public QObject
{
public:
    WindowInputShield();
    ~WindowInputShield() override;

    void setLifted(bool lifted) { m_lifted = lifted; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_lifted = false;
};
