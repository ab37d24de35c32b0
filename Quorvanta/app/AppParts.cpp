/*
 * Builds the delegate's parts in one place: some are finished objects, while the phone finder and
 * clipboard sync are factories the delegate can call later. The bridge's manager is lent to the
 * photo saver and the sync factory before the bridge itself is moved into the result.
 */
#include "app/AppParts.h"

#include "adb/ADBManager.h"
#include "app/AdbWirelessReconnector.h"
#include "app/CompanionBridge.h"
#include "app/DeviceManagerPhoneFinder.h"
#include "app/ScheduleStoreQueue.h"
#include "clipboard/ClipboardSync.h"
#include "clipboard/Pasteboard.h"
#include "gallery/PhotoImporter.h"
#include "messages/ScheduleStore.h"
#include "platform/UserDefaults.h"

namespace {

// A save that ends after the user left the gallery tells its outcome over the main window.
std::unique_ptr<PhotoSaver> photoSaver(BridgeManager &bridge)
{
    auto saver = std::make_unique<PhotoSaver>();
    saver->setReportWithoutPage([&bridge](const QString &message) { bridge.showToast(message); });
    // QML gets a raw pointer; ownership stays with the returned unique_ptr.
    PhotoSaver::setQmlInstance(saver.get());
    return saver;
}

} // namespace

AppDelegate::Parts appParts(std::unique_ptr<CompanionBridge> bridge)
{
    AppDelegate::Parts parts;
    parts.makePhoneFinder = [](const DeviceManager &devices) {
        return std::make_unique<DeviceManagerPhoneFinder>(devices);
    };
    // Moving the bridge's unique_ptr below does not move the manager, so this reference holds as
    // long as the bridge lives.
    parts.makeClipboardSync = [&manager = bridge->manager()](PhoneBridge &) {
        return std::make_unique<ClipboardSync>(manager, Pasteboard::general());
    };
    parts.photoSaver = photoSaver(bridge->manager());
    // Must follow the uses of bridge above, since the move leaves it null.
    parts.bridge = std::move(bridge);
    auto schedule = std::make_unique<ScheduleStoreQueue>(ScheduleFile(ScheduleFile::defaultPath()));
    ScheduleStore::setQmlInstance(&schedule->store());
    parts.scheduleStore = std::move(schedule);
    parts.photoImporter = std::make_unique<PhotoImporter>(ADBManager::shared(), UserDefaults::standard(),
                                                          PhotoImporter::defaultDestination());
    parts.reconnector = std::make_unique<AdbWirelessReconnector>(ADBManager::shared(), UserDefaults::standard());
    return parts;
}
