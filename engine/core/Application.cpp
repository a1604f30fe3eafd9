/*
 * Stores the paused, focused and quit states and passes each change first to the active
 * behaviours, through the world's guard, then to the registered listeners. The new state is stored
 * before anyone is told, so a callback that repeats the same request returns at once. Quitting is
 * one-way here.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Velmora::Engine {

namespace {
template <class List, class... Args>
void Notify(const List& listeners, Args... args) {
  // Walking a copy lets a listener add or remove listeners during the call; one removed midway is
  // still called in this round.
  auto copy = listeners;
  for (auto& [id, listener] : copy) {
    try {
      listener(args...);
    } catch (const std::exception& e) {
      Log::Error("application listener failed: {}", e.what());
    }
  }
}
}  // namespace

void Application::SetPaused(bool paused) {
  if (m_paused == paused) return;
  m_paused = paused;
  m_world.ForEachActiveBehaviour(
      [&](Behaviour& b) { m_world.Guard(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
  Notify(m_pauseListeners, paused);
}

void Application::SetFocused(bool focused) {
  if (m_focused == focused) return;
  m_focused = focused;
  m_world.ForEachActiveBehaviour(
      [&](Behaviour& b) { m_world.Guard(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
  Notify(m_focusListeners, focused);
}

void Application::Quit() {
  if (m_quitRequested) return;
  m_quitRequested = true;
  m_world.ForEachActiveBehaviour(
      [&](Behaviour& b) { m_world.Guard(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
  Notify(m_quitListeners);
}

void Application::RequestClose() {
  // With close listeners registered, the request only informs them, and the game goes on until
  // something calls Quit.
  if (m_closeListeners.empty()) {
    Quit();
    return;
  }
  Notify(m_closeListeners);
}

int Application::AddPauseListener(BoolListener listener) {
  m_pauseListeners.emplace_back(m_nextId, std::move(listener));
  return m_nextId++;
}
int Application::AddFocusListener(BoolListener listener) {
  m_focusListeners.emplace_back(m_nextId, std::move(listener));
  return m_nextId++;
}
int Application::AddQuitListener(std::function<void()> listener) {
  m_quitListeners.emplace_back(m_nextId, std::move(listener));
  return m_nextId++;
}
int Application::AddCloseRequestListener(std::function<void()> listener) {
  m_closeListeners.emplace_back(m_nextId, std::move(listener));
  return m_nextId++;
}
void Application::RemoveListener(int id) {
  // All four lists draw ids from m_nextId, so an id matches in one list at most and an unknown id
  // removes nothing.
  auto drop = [id](auto& list) { std::erase_if(list, [id](const auto& e) { return e.first == id; }); };
  drop(m_pauseListeners);
  drop(m_focusListeners);
  drop(m_quitListeners);
  drop(m_closeListeners);
}

}  // namespace Velmora::Engine
