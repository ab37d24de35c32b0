#pragma once

#include "adb/ADBManager.h"

#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include <optional>

// What a file row dragged out of the window carries: a file URL whose file is pulled from
// the phone only when a drop target asks for it, into a private drag folder. One pull per drag.
class PhoneFileMimeData : public QMimeData
{
    Q_OBJECT

public:
    PhoneFileMimeData(ADBManager &adb, QString serial, QString remotePath, QString name);

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

    // The pulled file's URL; pulls on the first call, nothing when the pull failed.
    std::optional<QUrl> pulledFile() const;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    QPointer<ADBManager> m_adb;
    QString m_serial;
    QString m_remotePath;
    QString m_name;
    mutable bool m_asked = false;
    mutable std::optional<QUrl> m_pulled;
};
