#pragma once

class UserDefaults;

// Typing a received one-time code into the focused application: the code is on the clipboard
// already, this pastes it.
namespace OneTimeCodeAutofill {

// "otpAutofill": on unless a Boolean false is stored.
bool otpAutofillEnabled(const UserDefaults &defaults);
// Ctrl+V into the focused application, when synthetic input is granted; else nothing (the code
// stays on the clipboard).
void pasteIntoFrontApp();

} // namespace OneTimeCodeAutofill
