#pragma once

#include "bridge/InstalledApp.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class BridgeManager;

// The bridge's installed apps that match the search text, in the bridge's order, for the apps
// grid. Rows carry an icon address for the asynchronous icon provider, so icons decode off the
// main thread and only for the tiles on screen. Main thread only.
class InstalledAppsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the apps page's controller")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // Rows shown for the search text.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The bridge holds no app at all, whatever the search.
    Q_PROPERTY(bool sourceEmpty READ isSourceEmpty NOTIFY sourceEmptyChanged)

public:
    enum Role { PackageRole = Qt::UserRole + 1, LabelRole, SystemRole, IconSourceRole };

    explicit InstalledAppsModel(QObject *parent = nullptr);
    ~InstalledAppsModel() override;

    void setBridge(BridgeManager *bridge);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    int count() const { return int(m_rows.size()); }
    bool isSourceEmpty() const { return m_sourceEmpty; }
    // The shown app with this package, if any.
    std::optional<InstalledApp> app(const QString &package) const;

    // The apps whose label or package holds the query, trimmed of spaces and tabs (not line
    // breaks) and compared in lower case; an empty query keeps every app. Order is kept.
    static QList<InstalledApp> filtered(const QList<InstalledApp> &apps, const QString &query);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void queryChanged();
    void countChanged();
    void sourceEmptyChanged();

private:
    struct Icon
    {
        QString text;
        quint64 key = 0;
    };

    void rebuild();
    void updateIconKeys(const QList<InstalledApp> &apps);
    QString iconSource(const InstalledApp &app) const;
    static bool sameTiles(const QList<InstalledApp> &a, const QList<InstalledApp> &b);

    QPointer<BridgeManager> m_bridge;
    QMetaObject::Connection m_bridgeConnection;
    QString m_query;
    QList<InstalledApp> m_rows;
    bool m_sourceEmpty = true;
    QHash<QString, Icon> m_icons;  // by package
};
