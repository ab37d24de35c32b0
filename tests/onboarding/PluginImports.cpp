/*
 * Pulls the two static QML plugins into the test binary.
 */
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Quorvanta_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_PairingPlugin)
