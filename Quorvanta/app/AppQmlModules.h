#pragma once

// The application's QML modules are static plugins: a program that loads the main window imports
// every one of them, once, from this list.

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_StylePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_AppPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_WindowsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_GalleryPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_FilesPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_PhotoEditPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_PairingPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_CallsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_NotificationsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_ClipboardPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_MessagesPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_HomePlugin)
