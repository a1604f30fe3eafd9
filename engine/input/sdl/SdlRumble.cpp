/*
 * Finds a device that can rumble and wraps it in a RumbleDevice that owns the SDL handle.
 * OpenSdlRumble starts the subsystems, and the wrapper it returns closes the handle and quits them
 * when destroyed. If the search finds nothing, the function quits them itself.
 */
#include "engine/input/sdl/SdlRumble.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Velmora::Engine {

namespace {

// SDL may return a null name, which must not reach the log formatter as a string.
const char* OrUnnamed(const char* name) { return name != nullptr ? name : "unnamed"; }

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

class SdlControllerRumble final : public RumbleDevice {
 public:
  explicit SdlControllerRumble(SDL_GameController* controller) : m_controller(controller) {}
  ~SdlControllerRumble() override {
    // The handle is closed while its subsystem is still running.
    SDL_GameControllerClose(m_controller);
    SDL_QuitSubSystem(kSubsystems);
  }
  void Play(float strength, int milliseconds) override {
    // The clamp keeps the product within 16 bits: 0.5 becomes 32767 and anything above 1 becomes
    // 65535.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0F, 1.0F) * 0xFFFF);
    // A negative duration would wrap to a huge unsigned one, so it becomes 0. Both motors get the
    // same level.
    SDL_GameControllerRumble(m_controller, level, level, static_cast<Uint32>(std::max(milliseconds, 0)));
  }

 private:
  SDL_GameController* m_controller = nullptr;
};

class SdlHapticRumble final : public RumbleDevice {
 public:
  explicit SdlHapticRumble(SDL_Haptic* haptic) : m_haptic(haptic) {}
  ~SdlHapticRumble() override {
    SDL_HapticClose(m_haptic);
    SDL_QuitSubSystem(kSubsystems);
  }
  void Play(float strength, int milliseconds) override {
    SDL_HapticRumblePlay(m_haptic, std::clamp(strength, 0.0F, 1.0F), static_cast<Uint32>(std::max(milliseconds, 0)));
  }

 private:
  SDL_Haptic* m_haptic = nullptr;
};

}  // namespace

std::unique_ptr<RumbleDevice> OpenSdlRumble() {
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    Log::Info("no rumble: SDL cannot open game controllers ({})", SDL_GetError());
    return nullptr;
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);
    if (controller == nullptr) continue;
    if (SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
      Log::Info("haptics rumble on the game controller '{}'", OrUnnamed(SDL_GameControllerName(controller)));
      return std::make_unique<SdlControllerRumble>(controller);
    }
    SDL_GameControllerClose(controller);
  }
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (haptic == nullptr) continue;
    // SDL requires a successful rumble init before SDL_HapticRumblePlay can be used.
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      Log::Info("haptics rumble on the haptic device '{}'", OrUnnamed(SDL_HapticName(i)));
      return std::make_unique<SdlHapticRumble>(haptic);
    }
    SDL_HapticClose(haptic);
  }
  SDL_QuitSubSystem(kSubsystems);
  return nullptr;
}

}  // namespace Velmora::Engine
