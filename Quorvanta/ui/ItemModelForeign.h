#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QtQml/qqml.h>

// The base of the list models made in QML, named to qmllint: Qt 6.4's QtQml module leaves it out,
// so a model type written in a file ("TimeFieldsModel {}") could not be resolved.
struct ItemModelForeign
{
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};
