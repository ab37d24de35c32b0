#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How a recent call, a call in progress and a contact field's label read on the screens.
class CallPresentation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The name if it is not empty, else the emergency badge's label, else the formatted number.
    Q_INVOKABLE static QString title(const QString &name, const QString &number);
    Q_INVOKABLE static bool suspicious(const QString &name, const QString &number);
    // "발신", "부재중" or "수신" (any other type reads as incoming).
    Q_INVOKABLE static QString typeWord(int type);
    Q_INVOKABLE static QString directionSymbol(int type);
    // The line under the caller's name on the call panel.
    Q_INVOKABLE static QString stateText(const QString &state, bool incoming);
    // The buttons of the call panel: reject and answer only for a ringing incoming call.
    Q_INVOKABLE static bool offersAnswer(const QString &state, bool incoming);
    // The shown name of a contact field's label; labels other than the offered ones read "기타".
    Q_INVOKABLE static QString labelName(const QString &label);
};
