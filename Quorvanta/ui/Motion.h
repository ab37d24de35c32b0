#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Springs for QML animations: Theme turns the design's (response, damping) pairs into
// {duration, curve} for SpringNumberAnimation.
class Motion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QVariantMap spring(double response, double dampingFraction);
};
