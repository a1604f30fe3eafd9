// A behaviour that writes every hook it receives into a shared journal, so
// that lifecycle tests can compare the order of calls with a table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Velmora::Tests {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line); }
  void Clear() { lines.clear(); }
};

class HookRecorder : public Engine::Behaviour {
 public:
  Journal* journal = nullptr;
  std::string label;
  std::function<void(HookRecorder&)> onUpdate;
  std::function<void(HookRecorder&)> onAwake;
  std::function<void(HookRecorder&)> onStart;

  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) {
    if (journal != nullptr) journal->Add((label.empty() ? GetGameObject().Name() : label) + "." + hook);
  }
};

// Set up before it is attached, so that its own Awake is recorded too.
inline HookRecorder* AddRecorder(Engine::GameObject& object, Journal& journal, std::string label = {},
                                 std::function<void(HookRecorder&)> onAwake = {}) {
  auto recorder = std::make_shared<HookRecorder>();
  recorder->journal = &journal;
  recorder->label = std::move(label);
  recorder->onAwake = std::move(onAwake);
  HookRecorder* raw = recorder.get();
  object.AttachComponent(std::move(recorder));
  return raw;
}

}  // namespace Velmora::Tests
