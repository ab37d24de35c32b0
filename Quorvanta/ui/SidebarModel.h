#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "ui/Feature.h"

// The sections in sidebar order, one row each. The first row of a titled block carries the
// block's heading; every other row has an empty one.
class SidebarModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached as NavigationModel.sidebar")

public:
    enum Role { FeatureIdRole = Qt::UserRole + 1, TitleRole, IconRole, HeadingRole };

    explicit SidebarModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // {id, title, icon} of one section (empty title and icon for an unknown raw value).
    Q_INVOKABLE QVariantMap feature(const QString &rawValue) const;

private:
    struct Row
    {
        Feature feature;
        QString heading;
    };

    QList<Row> m_rows;
};
