/*
 * Mirrors the tracker's current phone into plain strings for QML bindings. Each deviceChanged from
 * the tracker runs refresh, which compares the phone's values with the stored ones and signals
 * only the differences. With no phone, all the strings become empty.
 */
#include "ui/ConnectedPhone.h"

#include "ui/PhoneLabels.h"

ConnectedPhone::ConnectedPhone(QObject *parent)
    : QObject(parent)
{
    connect(&m_tracker, &ConnectedPhoneTracker::deviceChanged, this, &ConnectedPhone::refresh);
}

void ConnectedPhone::setDeviceManager(QObject *deviceManager)
{
    // An object of another type casts to null and so clears the manager.
    auto *manager = qobject_cast<DeviceManager *>(deviceManager);
    if (manager == m_tracker.deviceManager())
        return;
    m_tracker.setDeviceManager(manager);
    emit deviceManagerChanged();
}

void ConnectedPhone::refresh()
{
    const std::optional<PhysicalDevice> &phone = m_tracker.device();
    const QString id = phone ? phone->id : QString();
    const QString serial = phone ? phone->primaryTransport().serial : QString();
    // The serial first: a new phone is announced with its serial already in place.
    if (serial != m_serial) {
        m_serial = serial;
        emit serialChanged();
    }
    if (id != m_phoneId) {
        m_phoneId = id;
        emit phoneIdChanged();
    }
    const QString title = phone ? phone->shownName() : QString();
    const QString form = phone ? PhoneLabels::formName(*phone) : QString();
    // Title and form share one signal, so both are stored before it fires.
    if (title != m_title || form != m_form) {
        m_title = title;
        m_form = form;
        emit titleChanged();
    }
}
