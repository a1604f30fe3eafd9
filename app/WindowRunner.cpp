#include "app/WindowRunner.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/FramePacer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/MixerAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/render/gl/DebugOverlay.h"
#include "engine/render/gl/RenderDevice.h"
#include "engine/render/sdl/WindowEvents.h"

namespace Velmora::App {

using namespace Velmora::Engine;
using Clock = FramePacer::Clock;

namespace {

constexpr const char* kIconPicture = "velmora_icon.png";  // drawn by tools/gen_icon.py

// A display SDL can open a window on (or a video driver the user chose).
bool DisplayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return true;
  return false;
}

// A screenshot run with no frame limit stops after its first frame.
void LimitScreenshotRun(Options& options) {
  // With a script the run lasts as long as the script, and the screenshot shows its end.
  if (!options.screenshot.empty() && !options.frames && !options.seconds && options.scriptFile.empty())
    options.frames = 1;
}

class WindowPresenter {
 public:
  WindowPresenter(Gl::RenderDevice& device, World& world, bool debugPanel)
      : m_device(device), m_overlay(device.Window()), m_events(world) {
    m_lastFrame = Clock::now();
    m_overlay.SetOptionsVisible(debugPanel);
  }

  bool OverlayShown() const { return m_overlay.Visible() || m_overlay.OptionsVisible(); }

  // The frame as the window shows it, the debug overlay and panel included.
  bool SaveScreenshot(World& world, const std::string& path) {
    const auto [width, height] = m_device.Window().PixelSize();
    m_device.Window().MakeCurrent();
    m_figures.stats = m_device.Renderer().Render(world, width, height);
    m_device.Renderer().Frame().Bind();
    m_overlay.Draw(world, m_figures);
    if (!Gl::WritePng(path, width, height, m_device.Renderer().Frame().ReadPixels())) return false;
    Log::Info("screenshot written to {} ({}x{}, with the debug overlay)", path, width, height);
    return true;
  }

  // After every frame: draw, show, take events, wait. False stops the run.
  bool AfterFrame(World& world) {
    // F1 and F2 as the game's input read them, from the keyboard or a script's key steps.
    const Input& input = world.GetSystem<Input>();
    if (input.GetKeyDown(KeyCode::F1)) m_overlay.Toggle();
    if (input.GetKeyDown(KeyCode::F2)) m_overlay.ToggleOptions();
    Gl::GraphicsWindow& window = m_device.Window();
    ApplySwapInterval(world);
    const auto [width, height] = window.PixelSize();
    const int windowWidth = window.WindowSize().width;
    m_events.SetPixelScale(windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0F);
    if (!window.IsMinimized()) {
      window.MakeCurrent();
      m_figures.stats = m_device.Renderer().Render(world, width, height);
      m_device.Renderer().Frame().BlitToWindow(width, height);
      m_overlay.Draw(world, m_figures);
      window.Swap();
    }
    Pump();
    // Minimised: no frames and no busy loop until the window is back or the game quits.
    while (m_events.IsMinimized() && !world.GetApplication().IsQuitRequested()) {
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, 250) != 0) Handle(event);
      m_pacer.Reset(Clock::now());
    }
    Pace(world);
    return true;
  }

 private:
  void Handle(const SDL_Event& event) {
    // F1 and F2 go to the game's input, whatever the panel would do with them: AfterFrame toggles from there.
    const bool toggleKey = (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) &&
                           (event.key.keysym.sym == SDLK_F1 || event.key.keysym.sym == SDLK_F2);
    if (!toggleKey && m_overlay.ProcessEvent(event)) return;
    m_events.Handle(event);
  }

  void Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
  }

  void ApplySwapInterval(World& world) {
    const int wanted = world.GetApplication().VSyncCount() > 0 ? 1 : 0;
    if (wanted == m_swapInterval) return;
    m_swapInterval = wanted;
    if (!m_device.Window().SetSwapInterval(wanted) && wanted != 0)
      Log::Info("vertical sync is not available; frames are timed instead");
  }

  // Waits for the next frame's time at the target frame rate (60 when the
  // game sets none), sleeping rather than spinning.
  void Pace(World& world) {
    const auto deadline = m_pacer.Next(world.GetApplication().TargetFrameRate(), Clock::now());
    std::this_thread::sleep_until(deadline);
    const auto end = Clock::now();
    const float seconds = std::chrono::duration<float>(end - m_lastFrame).count();
    m_lastFrame = end;
    m_figures.frameMilliseconds = seconds * 1000.0F;
    // Smoothed, so that the figure can be read.
    const float fps = seconds > 0.0F ? 1.0F / seconds : 0.0F;
    m_figures.framesPerSecond = m_figures.framesPerSecond == 0.0F ? fps : m_figures.framesPerSecond * 0.9F + fps * 0.1F;
  }

  Gl::RenderDevice& m_device;
  Gl::DebugOverlay m_overlay;
  WindowEvents m_events;
  Gl::OverlayFigures m_figures;
  int m_swapInterval = -1;
  Clock::time_point m_lastFrame;
  FramePacer m_pacer{Clock::now()};
};

int WriteScreenshotIfAsked(Runner& runner, int code) {
  const std::string& path = runner.GetOptions().screenshot;
  if (path.empty()) return code;
  return Gl::SaveScreenshot(runner.GetWorld(), path) ? code : 1;
}

}  // namespace

std::string HowToPlay(const std::string& dataDirectory) {
  return "Velmora: the mouse is your finger (click to tap, hold and drag to swipe); Esc is back, F1 the debug "
         "overlay, F2 the options; saves live in " +
         dataDirectory;
}

int RunInWindow(Runner& runner) {
  Options& options = runner.MutableOptions();
  LimitScreenshotRun(options);
  // A window nobody can see would run for ever: without a display the game says so, and draws
  // offscreen only when asked.
  if (!DisplayAvailable() && !options.offscreen) {
    std::cerr << "velmora: there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set): "
                 "play with --headless, draw offscreen with --offscreen, or run under xvfb-run\n";
    return 2;
  }
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  Gl::WindowSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.offscreenFallback = options.offscreen;
  Gl::RenderDevice* device = Gl::RenderDevice::Open(settings);
  if (device == nullptr) {
    Log::Error("no window can be opened here; run with --headless (or --offscreen)");
    return 1;
  }
  const auto pixels = device->Window().PixelSize();
  Screen::SetSize(pixels.width, pixels.height);
  // Sounds play through the speakers (or SDL's dummy output); headless runs
  // keep the silent device. Opened with the world's sound system, after the
  // log file is set, so that a fallback shows in it.
  auto speakers = std::make_shared<std::shared_ptr<AudioDevice>>();
  AudioSystem::SetDeviceFactory([speakers] {
    if (!*speakers) *speakers = MixerAudioDevice::Open();
    return *speakers;
  });
  if (!runner.Start()) return runner.StartFailureCode();
  if (const auto icon = Pictures::Load(kIconPicture); icon && !icon->placeholder)
    device->Window().SetIcon(icon->width, icon->height, icon->rgba);
  if (!options.quiet) std::cout << HowToPlay(runner.GetWorld().GetApplication().DataDirectory()) << std::endl;
  WindowPresenter presenter(*device, runner.GetWorld(), options.debugPanel);
  runner.AddFrameObserver([&presenter](World& world) { return presenter.AfterFrame(world); });
  int code = runner.Loop();
  if (!options.screenshot.empty() && presenter.OverlayShown())
    code = presenter.SaveScreenshot(runner.GetWorld(), options.screenshot) ? code : 1;
  else
    code = WriteScreenshotIfAsked(runner, code);
  AudioSystem::SetDeviceFactory(nullptr);
  Gl::RenderDevice::Close();
  return code;
}

int RunHeadless(Runner& runner) {
  Options& options = runner.MutableOptions();
  LimitScreenshotRun(options);
  Screen::SetSize(options.width, options.height);
  if (!runner.Start()) return runner.StartFailureCode();
  const int code = WriteScreenshotIfAsked(runner, runner.Loop());
  Gl::RenderDevice::Close();
  return code;
}

}  // namespace Velmora::App
