#include "platform/notifier/BridgeNotification.h"

QString BridgeNotification::displayAppName() const
{
    if (!app.isEmpty() && app != package && !app.contains(QLatin1Char('.')))
        return app;
    QString last = package.section(QLatin1Char('.'), -1);
    if (!last.isEmpty())
        last[0] = last[0].toUpper();
    return last;
}
