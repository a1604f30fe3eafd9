// Application state and events: pause, focus, quit, frame-rate settings and
// the data directory.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Engine {

class World;

class Application {
 public:
  // The world is held by reference, so it must outlive this object.
  explicit Application(World& world) : m_world(world) {}

  static Application& Current();

  const std::string& DataDirectory() const { return m_dataDirectory; }
  void SetDataDirectory(std::string directory) { m_dataDirectory = std::move(directory); }

  int TargetFrameRate() const { return m_targetFrameRate; }
  // The value is stored as given, with no range check and no notification, so a change counts only
  // once other code reads it again; SetVSyncCount works the same way.
  void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }
  int VSyncCount() const { return m_vSyncCount; }
  void SetVSyncCount(int count) { m_vSyncCount = count; }

  bool IsPaused() const { return m_paused; }
  bool IsFocused() const { return m_focused; }
  bool IsQuitRequested() const { return m_quitRequested; }

  // Tell every behaviour and listener (OnApplicationPause/Focus/Quit).
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();
  // A platform close request (window close button): the game decides whether to Quit.
  void RequestClose();

  using BoolListener = std::function<void(bool)>;
  // The returned id is the handle for RemoveListener. That method gets no hint of which of the
  // four lists to look in, so an id must be unique across all of them, which the single m_nextId
  // makes possible.
  int AddPauseListener(BoolListener listener);
  int AddFocusListener(BoolListener listener);
  int AddQuitListener(std::function<void()> listener);
  int AddCloseRequestListener(std::function<void()> listener);
  void RemoveListener(int id);

 private:
  World& m_world;
  std::string m_dataDirectory = ".";
  int m_targetFrameRate = -1;
  int m_vSyncCount = 1;
  // A new application starts out running and focused.
  bool m_paused = false;
  bool m_focused = true;
  bool m_quitRequested = false;
  int m_nextId = 1;
  std::vector<std::pair<int, BoolListener>> m_pauseListeners;
  std::vector<std::pair<int, BoolListener>> m_focusListeners;
  std::vector<std::pair<int, std::function<void()>>> m_quitListeners;
  std::vector<std::pair<int, std::function<void()>>> m_closeListeners;
};

}  // namespace Velmora::Engine
