/*
 * Reaches the bridge by name through Qt's meta-object system, so it needs no knowledge of the
 * bridge's class. The actions look up a method's signature before they invoke it, and the
 * recording flag is read from the bridge at the time of asking, with the bridge's notify signal
 * passed on as this object's own.
 */
#include "windows/CompanionActions.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {

constexpr auto recordingProperty = "isRecording";

} // namespace

void CompanionActions::setBridge(QObject *bridge)
{
    if (m_bridge == bridge)
        return;
    m_bridge = bridge;
    followRecording();
    emit bridgeChanged();
    emit recordingChanged();
}

bool CompanionActions::recordsScreen() const
{
    return bridgeHas("takeScreenshot()") && bridgeHas("startScreenRecording()") && bridgeHas("stopScreenRecording()");
}

bool CompanionActions::launchesApps() const
{
    return bridgeHas("launchApp(QString)");
}

bool CompanionActions::recording() const
{
    // recordsScreen() comes first because it is also the null test for m_bridge.
    return recordsScreen() && m_bridge->property(recordingProperty).toBool();
}

void CompanionActions::takeScreenshot()
{
    if (recordsScreen())
        QMetaObject::invokeMethod(m_bridge, "takeScreenshot");
}

void CompanionActions::startScreenRecording()
{
    if (recordsScreen())
        QMetaObject::invokeMethod(m_bridge, "startScreenRecording");
}

void CompanionActions::stopScreenRecording()
{
    if (recordsScreen())
        QMetaObject::invokeMethod(m_bridge, "stopScreenRecording");
}

void CompanionActions::launchApp(const QString &package)
{
    if (launchesApps())
        QMetaObject::invokeMethod(m_bridge, "launchApp", Q_ARG(QString, package));
}

bool CompanionActions::bridgeHas(const char *signature) const
{
    // The signature must be in Qt's normalized form: types only, no spaces, and QString for a
    // const QString & parameter.
    return m_bridge && m_bridge->metaObject()->indexOfMethod(signature) >= 0;
}

// The recording state changes on the bridge's own signal.
void CompanionActions::followRecording()
{
    disconnect(m_recordingConnection);
    if (!m_bridge)
        return;
    const QMetaObject *type = m_bridge->metaObject();
    const QMetaProperty property = type->property(type->indexOfProperty(recordingProperty));
    // A bridge without the property gives index -1 and an invalid QMetaProperty, which has no
    // notify signal, so nothing is connected.
    if (property.hasNotifySignal())
        m_recordingConnection = connect(m_bridge, property.notifySignal(), this,
                                        QMetaMethod::fromSignal(&CompanionActions::recordingChanged));
}
