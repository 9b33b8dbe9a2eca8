#pragma once

namespace zp {

/// Texts shared by several parts of the engine; each is used by value wherever it is needed.
inline constexpr const char* kDefaultWindowTitle = "Zephrin";
inline constexpr const char* kFontFile = "zp-font.ttf";
inline constexpr const char* kLogFileName = "zephrin.log";
/// The music a level plays under; a scene switch stops and removes it.
inline constexpr const char* kLevelMusicLabel = "levelMusic";

inline constexpr const char* kUndefinedEvent = "zp::undefined";
inline constexpr const char* kStepEvent = "zp::step";
inline constexpr const char* kKeyboardEvent = "zp::keyboard";
inline constexpr const char* kMouseEvent = "zp::mouse";
inline constexpr const char* kCollisionEvent = "zp::collision";
inline constexpr const char* kOutEvent = "zp::out";
inline constexpr const char* kViewEvent = "zp::view";
inline constexpr const char* kNoteHitEvent = "zp::note_hit";
inline constexpr const char* kNoteLeftEvent = "zp::note_left";
inline constexpr const char* kZoneActivateEvent = "zp::zone_activate";

} // namespace zp
