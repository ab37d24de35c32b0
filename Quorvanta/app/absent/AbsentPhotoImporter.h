#pragma once

#include "app/PhoneServices.h"

// Stands in for the photo importer until it is built: imports nothing.
class AbsentPhotoImporter : public PhotoImportService
{
public:
    void start(const QString &) override {}
    void stop() override {}
    void setSystemNotifier(SystemNotifier *) override {}
};
