#include "ui/AppLook.h"

#include "ui/AppFont.h"

#include <QQuickStyle>

namespace AppLook {

void install()
{
    AppFont::install();
    // The style is chosen once a process, before the first window.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Quorvanta.Style"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Basic"));
        return true;
    }();
    Q_UNUSED(styled);
}

} // namespace AppLook
