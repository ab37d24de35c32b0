#pragma once

#include <QByteArray>
#include <QString>

// A phone's screen that changes at every screencap: a few phone-sized screens (1440 x 3088 PNG,
// a photo-like band over rows of text-like marks, so as large and as hard to decode as a real
// one) made once, then shown in turn from the phone's screens/ folder when switched on.
class ChangingScreen
{
public:
    // The screens are made in the state folder; the phone shows the first one, still, until on().
    ChangingScreen(const QString &stateDir, const QString &phone);

    // From the next screencap on, every one shows another screen.
    bool on();

    static QByteArray phoneScreen(quint32 seed);

private:
    QString m_prepared;
    QString m_phoneFolder;
};
