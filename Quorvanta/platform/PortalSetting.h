#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

// One key of the freedesktop settings portal: read once at start and followed while the app
// runs. Without a session bus or a portal nothing is ever reported.
class PortalSetting : public QObject
{
    Q_OBJECT

public:
    PortalSetting(const QString &group, const QString &key, QObject *parent = nullptr);

    // The portal's value as a plain QVariant: its Read wraps the value in one variant more than
    // its SettingChanged does.
    static QVariant unwrapped(QVariant value);

signals:
    // The current value, unwrapped; emitted for the first read and for every change.
    void valueChanged(const QVariant &value);

private slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void readCurrentValue();

    const QString m_group;
    const QString m_key;
};
