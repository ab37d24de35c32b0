#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The desktop's wish for less motion: GNOME's enable-animations (false = reduce) as the settings
// portal tells it, followed while running. QUORVANTA_REDUCE_MOTION=1 or 0 overrides it.
class ReduceMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)

public:
    explicit ReduceMotion(QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }

signals:
    void enabledChanged();

private:
    void setAnimationsEnabled(const QVariant &value);

    bool m_enabled = false;
};
