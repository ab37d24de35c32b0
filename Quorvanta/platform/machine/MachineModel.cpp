#include "platform/machine/MachineModel.h"

#include <QFile>

namespace MachineModel {

QString name(const QString &dmiFolder)
{
    QFile file(dmiFolder + QStringLiteral("/product_name"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace MachineModel
