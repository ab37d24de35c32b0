#pragma once

#include "app/PhoneServices.h"

// Stands in for the clipboard sync until it is built: starts nothing.
class AbsentClipboardSync : public ClipboardSyncService
{
public:
    void start(const QString &) override {}
    void stop() override {}
};
