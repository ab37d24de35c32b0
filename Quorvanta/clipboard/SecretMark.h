#pragma once

class QMimeData;

// The hint password managers put beside a secret so that clipboard managers and histories skip
// it; the X11 clipboard offers it as a target of the same name.
class SecretMark
{
public:
    static void put(QMimeData &data);
    static bool isOn(const QMimeData &data);
};
