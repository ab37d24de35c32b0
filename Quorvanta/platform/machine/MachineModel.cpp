/*
 * Finds a hardware name by trying up to three text files and taking the first that yields one. The
 * paths come in through Sources, so a caller can point it at other files.
 */
#include "platform/machine/MachineModel.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

namespace MachineModel {

namespace {

// The file's text without its trailing line feed or NUL; empty when unreadable.
QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // Device tree strings end with a NUL, which trimmed() would leave in place.
    if (const qsizetype end = bytes.indexOf('\0'); end >= 0)
        bytes.truncate(end);
    return QString::fromUtf8(bytes).trimmed();
}

QString processorName(const QString &cpuInfo)
{
    // The line is repeated for each logical processor and match() takes the first. The multiline
    // option lets ^ and $ work on single lines of the file.
    static const QRegularExpression modelLine(QStringLiteral("^model name\\s*:\\s*(.+)$"),
                                              QRegularExpression::MultilineOption);
    const QString model = modelLine.match(fileText(cpuInfo)).captured(1).trimmed();
    return model.isEmpty() ? QString() : model + QStringLiteral(" (") + QSysInfo::currentCpuArchitecture() + u')';
}

} // namespace

QString name(const Sources &sources)
{
    for (const QString &model : {fileText(sources.dmiFolder + QStringLiteral("/product_name")),
                                 fileText(sources.deviceTreeModel)}) {
        if (!model.isEmpty())
            return model;
    }
    return processorName(sources.cpuInfo);
}

} // namespace MachineModel
