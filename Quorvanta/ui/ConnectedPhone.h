#pragma once

#include "adb/ConnectedPhoneTracker.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The first phone of the device manager with a ready transport, as the pages that talk to one
// phone see it: its id (empty when there is none), the serial of its preferred transport, and the
// name and drawing the rest of the app shows for it.
class ConnectedPhone : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *deviceManager READ deviceManager WRITE setDeviceManager NOTIFY deviceManagerChanged)
    Q_PROPERTY(QString phoneId READ phoneId NOTIFY phoneIdChanged)
    Q_PROPERTY(QString serial READ serial NOTIFY serialChanged)
    Q_PROPERTY(bool present READ isPresent NOTIFY phoneIdChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString form READ form NOTIFY titleChanged)

public:
    explicit ConnectedPhone(QObject *parent = nullptr);

    QObject *deviceManager() const { return m_tracker.deviceManager(); }
    void setDeviceManager(QObject *deviceManager);
    QString phoneId() const { return m_phoneId; }
    QString serial() const { return m_serial; }
    bool isPresent() const { return !m_phoneId.isEmpty(); }
    QString title() const { return m_title; }
    QString form() const { return m_form; }

signals:
    void deviceManagerChanged();
    void phoneIdChanged();
    void serialChanged();
    void titleChanged();

private:
    void refresh();

    ConnectedPhoneTracker m_tracker;
    QString m_phoneId;
    QString m_serial;
    QString m_title;
    QString m_form;
};
