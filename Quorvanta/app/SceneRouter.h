#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantMap>

// Opens the application's windows by their ids: "main", "mirror", and "appWindow" with a request.
class SceneRouter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application delegate")

public:
    using QObject::QObject;

    Q_INVOKABLE void openWindow(const QString &id) { emit windowRequested(id); }
    Q_INVOKABLE void openAppWindow(const QVariantMap &request) { emit appWindowRequested(request); }

signals:
    void windowRequested(const QString &id);
    void appWindowRequested(const QVariantMap &request);
};
