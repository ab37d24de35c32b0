#pragma once

#include <QString>

// What became of sending the computer's clipboard to the phone, with the text the user reads.
class ClipboardPush
{
public:
    enum class Outcome {
        sent,           // the phone took the text or image
        nothingToSend,  // no text and no image on the clipboard
        secret,         // a password or one-time code: it never leaves for the phone
        unreadable,     // a Wayland client without the focus does not know the current clipboard
        notConnected,   // no phone connected through the companion app
        notTaken,       // the request failed or the phone refused it
    };

    static QString description(Outcome outcome);
};
