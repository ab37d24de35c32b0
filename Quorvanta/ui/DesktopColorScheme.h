#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether the desktop prefers a dark appearance, from the freedesktop settings portal
// (org.freedesktop.appearance color-scheme: 1 = prefer dark). Follows changes while running;
// without a portal the light appearance stays.
class DesktopColorScheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)

public:
    explicit DesktopColorScheme(QObject *parent = nullptr);

    bool isDark() const { return m_dark; }

signals:
    void darkChanged();

private:
    void setScheme(const QVariant &value);

    bool m_dark = false;
};
