// Records what a stream emitted, frame by frame, as lines "frame:value" and
// "frame:done", so that stream tests compare with a table of expected lines.
// The frame is the world's frame count when the value arrived (values pushed
// between two Steps belong to the frame stepped last).
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/World.h"
#include "engine/rx/Observable.h"

namespace Velmora::Tests {

template <class T>
std::string StreamValueText(const T& value) {
  if constexpr (std::is_same_v<T, Engine::Unit>) {
    return "()";
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else {
    return fmt::format("{}", value);
  }
}

template <class T>
class StreamRecorder {
 public:
  StreamRecorder() = default;
  explicit StreamRecorder(const Engine::Observable<T>& stream) { Record(stream); }
  // The handlers point at this recorder: it lets go of the stream when it goes.
  ~StreamRecorder() { m_subscription.Dispose(); }
  StreamRecorder(const StreamRecorder&) = delete;
  StreamRecorder& operator=(const StreamRecorder&) = delete;

  void Record(const Engine::Observable<T>& stream) {
    m_subscription = stream.Subscribe(
        [this](const T& value) {
          m_values.push_back(value);
          m_lines.push_back(fmt::format("{}:{}", Frame(), StreamValueText(value)));
        },
        [this] {
          m_completedFrame = Frame();
          m_lines.push_back(fmt::format("{}:done", Frame()));
        });
  }

  const std::vector<std::string>& Lines() const { return m_lines; }
  const std::vector<T>& Values() const { return m_values; }
  bool Completed() const { return m_completedFrame.has_value(); }
  std::optional<int> CompletedFrame() const { return m_completedFrame; }
  Engine::Disposable& Subscription() { return m_subscription; }
  void Dispose() { m_subscription.Dispose(); }

 private:
  static int Frame() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world != nullptr ? world->GetTime().frameCount : -1;
  }
  Engine::Disposable m_subscription;
  std::vector<std::string> m_lines;
  std::vector<T> m_values;
  std::optional<int> m_completedFrame;
};

}  // namespace Velmora::Tests
