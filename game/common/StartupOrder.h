// The order in which the game's start-up hooks run, once per process, before
// the first scene loads (StartupHooks runs them by these numbers). Saved
// progress comes first because every later hook reads it.
#pragma once

namespace Velmora::StartupOrder {

inline constexpr int SaveData = 100;
inline constexpr int GameManager = 200;
inline constexpr int RelationUtil = 300;
inline constexpr int GiftManager = 400;
inline constexpr int AdManager = 500;
inline constexpr int NotificationManager = 600;
// The services' scene-independent objects (native ads and the exit panel, toasts, rating dialog).
inline constexpr int ServiceObjects = 650;
inline constexpr int DebugOptions = 700;

}  // namespace Velmora::StartupOrder
