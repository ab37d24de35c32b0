#pragma once

// The app's look for what Qt draws by itself: the application font (see AppFont) and the Qt Quick
// Controls style of the controls Qt makes unasked, such as help tags. Installed before the first
// window is loaded, once the window language is known.
namespace AppLook {

void install();

} // namespace AppLook
