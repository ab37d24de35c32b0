#pragma once

// The desktop's own file chooser behind QFileDialog. Qt shows it through the XDG desktop portal
// with its portal platform theme, which the application asks for unless the user chose a theme,
// or through a theme that brings a dialog of its own (KDE's, GTK's).
namespace DesktopFileDialog {

// Before the application object is made: asks Qt for its portal theme when no theme was chosen.
void preferPortal();
// Once the application object exists: the programs the application starts are not given the
// request, which was meant for this process only.
void keepPreferenceToThisProcess();

// Whether a QFileDialog shows the desktop's own dialog now. With the portal theme the portal must
// answer on the session bus (its file chooser's version, within `deadlineMs`; the wait runs the
// event loop); without a portal that theme would end the dialog unseen.
bool available(int deadlineMs = 3000);

} // namespace DesktopFileDialog
