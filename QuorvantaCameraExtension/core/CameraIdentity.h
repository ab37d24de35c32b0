#pragma once

#include <string_view>

// The names by which the app and camera clients find this virtual camera. They must not change:
// the app looks the device up by its name, and the device identifier is stable across launches.
namespace CameraIdentity {
inline constexpr std::string_view bundleIdentifier = "dev.bremmarod.quorvanta.CameraExtension";
inline constexpr std::string_view logCategory = "provider";
inline constexpr std::string_view deviceIdentifier = "3CAFE467-3D2C-4F00-9A93-F1F1E125D26B";
inline constexpr std::string_view deviceName = "Quorvanta 카메라";
inline constexpr std::string_view sourceStreamName = "Quorvanta 카메라";
inline constexpr std::string_view sinkStreamName = "Quorvanta 카메라 입력";
inline constexpr std::string_view deviceModel = "Quorvanta Camera";
inline constexpr std::string_view manufacturer = "Bremmarod";
inline constexpr std::string_view sourceNodeName = "quorvanta-camera";
inline constexpr std::string_view sinkSocketName = "quorvanta-camera.sock";
} // namespace CameraIdentity
