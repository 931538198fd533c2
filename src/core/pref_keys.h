// pref_keys.h: every key the game keeps in the stored preferences, with what it holds. The rate
// prompt (ads/rate_prompt.h), the level stickers (frontend/level_sticker.h) and classroom mode
// (core/classroom.h) keep keys of their own with a '.', which none of these has, so they never
// meet.
#pragma once

namespace sq::pref {

inline constexpr const char* kIsFirst = "IsFirst";         // 1 once the main menu's first run is done
inline constexpr const char* kLevel1 = "Level1";           // 1, written with kIsFirst; nothing reads it
inline constexpr const char* kIsFirstTime = "IsFirstTime"; // 1 once the settings popup stored the toggles
// The toggles: exactly 1 is on, anything else (absent too) off.
inline constexpr const char* kMusic = "Music";         // the scene's effect, loop and extra sounds
inline constexpr const char* kVolume = "Volume";       // the background music "BgSound"
inline constexpr const char* kVibration = "Vibration"; // only chooses the button's icon
// The grown-ups' answers before the ads.
inline constexpr const char* kConsentSet = "ConsentSet"; // 1 personalised ads allowed, else not
inline constexpr const char* kPolicyOff = "PolicyOff";   // 100 once the privacy policy was accepted

} // namespace sq::pref
