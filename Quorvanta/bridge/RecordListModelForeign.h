#pragma once

#include "platform/RecordListModel.h"

#include <QObject>
#include <QtQml/qqml.h>

// The record lists the bridge publishes, as a QML type of the bridge module.
struct RecordListModelForeign
{
    Q_GADGET
    QML_FOREIGN(RecordListModel)
    QML_NAMED_ELEMENT(RecordListModel)
    QML_UNCREATABLE("The bridge owns its lists")
};
