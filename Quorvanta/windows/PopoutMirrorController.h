#pragma once

#include "engine/ScrcpyEngine.h"
#include "adb/ConnectedPhoneTracker.h"
#include "windows/MirrorWindowState.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the pop-out mirror window decides: it mirrors with its own engine only while the user
// asked for it, closes itself when mirroring goes back to the main window, and hands the
// session back as it closes. Main thread only.
class PopoutMirrorController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *deviceManager READ deviceManager WRITE setDeviceManager NOTIFY deviceManagerChanged)
    Q_PROPERTY(ScrcpyEngine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(MirrorWindowState *mirrorState READ mirrorState WRITE setMirrorState NOTIFY mirrorStateChanged)

public:
    explicit PopoutMirrorController(QObject *parent = nullptr);

    QObject *deviceManager() const;
    void setDeviceManager(QObject *manager);
    ScrcpyEngine *engine() const { return m_engine; }
    void setEngine(ScrcpyEngine *engine);
    MirrorWindowState *mirrorState() const { return m_mirrorState; }
    void setMirrorState(MirrorWindowState *state);

    // The window was shown; false when nobody asked for it and it must close at once.
    Q_INVOKABLE bool appeared();
    Q_INVOKABLE void start();
    Q_INVOKABLE void dock();
    // The window closes, whoever closed it: the engine stops and the page takes mirroring back.
    Q_INVOKABLE void close();

signals:
    void deviceManagerChanged();
    void engineChanged();
    void mirrorStateChanged();
    void dismissRequested();

private:
    void startIfNeeded();

    ConnectedPhoneTracker m_phone;
    QPointer<ScrcpyEngine> m_engine;
    QPointer<MirrorWindowState> m_mirrorState;
    bool m_shown = false;
};
