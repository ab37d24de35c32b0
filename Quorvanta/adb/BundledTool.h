#pragma once

#include <QString>

#include <tl/expected.hpp>

// Files the application carries in its resource folder (the adb tool, the scrcpy
// server, the companion APK), looked up afresh on every call.
namespace BundledTool {

class ResourceError
{
public:
    explicit ResourceError(QString path) : m_path(std::move(path)) {}

    QString path() const { return m_path; }
    QString description() const;

    bool operator==(const ResourceError &) const = default;

private:
    QString m_path;
};

// Absolute local path of the carried file or folder; a trailing "/" asks for a folder.
tl::expected<QString, ResourceError> url(const QString &relativePath);

} // namespace BundledTool
