#pragma once

#include <QString>

class UserDefaults;

// The user options the settings screens write, and how each is read. Every reader fetches the
// value when it needs it; nothing is cached.
namespace SettingsKeys {

inline constexpr auto forwardNotifications = "forwardNotifications";
inline constexpr auto clipboardSync = "clipboardSync";
inline constexpr auto audioForwarding = "audioForwarding";
inline constexpr auto photoAutoImport = "photoAutoImport";
inline constexpr auto galleryFolder = "galleryFolder";
// Address of the update feed; empty: no update checks.
inline constexpr auto updateFeedUrl = "updateFeedUrl";
// Base64 of the Ed25519 public key that signs the update feed.
inline constexpr auto updatePublicKey = "updatePublicKey";

// True unless the stored value is a Bool false (forwardNotifications, clipboardSync,
// audioForwarding); the store's plain Bool reading for photoAutoImport. Unknown keys read plain.
bool readBool(const UserDefaults &defaults, const QString &key);
// Whether the key is one of the Bool options the screens may write.
bool isBoolOption(const QString &key);
// The last path component of the stored folder, "다운로드" when none is stored.
QString galleryFolderName(const UserDefaults &defaults);

} // namespace SettingsKeys
