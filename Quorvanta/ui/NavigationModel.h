#pragma once

#include "ui/Feature.h"
#include "ui/SidebarModel.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Which section the main window shows. Created once by the application delegate and handed to
// MainWindow.qml as its `navigation` property. Nothing is saved: every launch starts on the
// section the launch arguments give, or on the devices page.
class NavigationModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the application delegate")
    Q_PROPERTY(QString selection READ selectionRawValue NOTIFY selectionChanged)
    // The Korean title of the section shown, a key of the "Localizable" translations.
    Q_PROPERTY(QString selectionTitle READ selectionTitle NOTIFY selectionChanged)
    Q_PROPERTY(SidebarModel *sidebar READ sidebar CONSTANT)

public:
    explicit NavigationModel(const QStringList &launchArguments, QObject *parent = nullptr);

    Feature selection() const { return m_selection; }
    QString selectionRawValue() const;
    QString selectionTitle() const { return Features::title(m_selection); }

    SidebarModel *sidebar() { return &m_sidebar; }

    // Records the "screen" tag and a breadcrumb with the crash reporter on every call, also for
    // the section already shown; the selection notifies only when it changes.
    void navigate(Feature feature);
    // From QML rows: a raw value that names no section is ignored.
    Q_INVOKABLE void navigate(const QString &rawValue);

signals:
    void selectionChanged();

private:
    static Feature initialSection(const QStringList &launchArguments);

    Feature m_selection;
    SidebarModel m_sidebar;
};
