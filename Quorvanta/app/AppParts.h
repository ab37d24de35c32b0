#pragma once

#include "app/AppDelegate.h"

#include <memory>

class CompanionBridge;

// What the application hands its delegate around the companion bridge: the phone finder on the
// device list, the clipboard sync, the scheduled-message queue, the photo importer, the
// wireless reconnector and the gallery's photo saver, each the real one.
AppDelegate::Parts appParts(std::unique_ptr<CompanionBridge> bridge);
