#pragma once

#include <QObject>

#include <optional>

// Settles once: on the first emission it hears or when its time is up, whichever comes first.
// Later emissions are ignored, so a coroutine waiting on `settled` is resumed exactly once.
class EmissionRelay : public QObject
{
    Q_OBJECT

public:
    void fire() { settle(true); }
    void expire() { settle(false); }
    // True when an emission, not the timeout, settled it.
    bool fired() const { return m_outcome.value_or(false); }

Q_SIGNALS:
    void settled();

private:
    void settle(bool fired);

    std::optional<bool> m_outcome;
};
