/*
 * Resolves a relative resource path against the resource root and reports a missing item as an
 * error that holds the relative path, from which the user message is built.
 */
#include "adb/BundledTool.h"

#include "platform/ResourceRoot.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace BundledTool {

QString ResourceError::description() const
{
    return QCoreApplication::translate("BundledTool", "번들 리소스를 찾을 수 없습니다: ") + m_path
           + QCoreApplication::translate("BundledTool", ". 앱이 손상되었을 수 있으니 재설치하세요.");
}

tl::expected<QString, ResourceError> url(const QString &relativePath)
{
    const QString root = ResourceRoot::path();
    // Without this check an empty root would turn "x" into "/x", a path at the filesystem root.
    if (root.isEmpty())
        return tl::unexpected(ResourceError(relativePath));
    const QString candidate = root + QLatin1Char('/') + relativePath;
    if (!QFileInfo::exists(candidate))
        return tl::unexpected(ResourceError(relativePath));
    return candidate;
}

} // namespace BundledTool
