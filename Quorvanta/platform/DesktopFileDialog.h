#pragma once

// The desktop's own file chooser behind QFileDialog: the dialog of a platform theme that brings
// one (KDE's, GTK's). The portal's chooser is asked for directly, not through Qt's portal theme.
namespace DesktopFileDialog {

// Whether a QFileDialog shows the desktop's own dialog now.
bool available();

} // namespace DesktopFileDialog
