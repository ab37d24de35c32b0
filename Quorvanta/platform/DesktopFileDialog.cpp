#include "platform/DesktopFileDialog.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>

namespace DesktopFileDialog {

bool available()
{
    // Qt's portal theme claims a dialog even where no portal answers, and would end it unseen.
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QStringLiteral("xdgdesktopportal"))
        return false;
    const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    return theme && theme->usePlatformNativeDialog(QPlatformTheme::FileDialog);
}

} // namespace DesktopFileDialog
