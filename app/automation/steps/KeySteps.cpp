// Key steps: "key" presses and releases a key (Escape, or "Back", is the
// phone's back key) and ends after the frame that read it; "keyDown" and
// "keyUp" push one raw event each and take no frame; "type" pushes typed
// characters (for text fields) and takes no frame.
#include <fmt/format.h>

#include "app/automation/KeyNames.h"
#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"

namespace Velmora::App {

namespace {

using Engine::KeyCode;

class KeyStep final : public Step {
 public:
  enum class Kind { Press, Down, Up };
  KeyStep(Kind kind, KeyCode key) : m_kind(kind), m_key(key) {}
  StepResult Begin(ScriptContext& context) override {
    switch (m_kind) {
      case Kind::Press:
        context.GetInput().PushKeyPress(m_key);
        return StepResult::Running();
      case Kind::Down:
        context.GetInput().PushKeyDown(m_key);
        break;
      case Kind::Up:
        context.GetInput().PushKeyUp(m_key);
        break;
    }
    return StepResult::Passed();
  }

 private:
  Kind m_kind;
  KeyCode m_key;
};

class TypeStep final : public Step {
 public:
  explicit TypeStep(std::string text) : m_text(std::move(text)) {}
  StepResult Begin(ScriptContext& context) override {
    context.GetInput().PushText(m_text);
    return StepResult::Passed();
  }

 private:
  std::string m_text;
};

std::unique_ptr<Step> ReadTypeStep(StepReader& reader) { return std::make_unique<TypeStep>(reader.String("text")); }

KeyCode ReadKey(StepReader& reader) {
  const std::string name = reader.String("key");
  const auto key = KeyFromName(name);
  if (!key) reader.Fail("key", fmt::format("names no key '{}' (keys: {})", name, KeyNameList()));
  return *key;
}

template <KeyStep::Kind K>
std::unique_ptr<Step> ReadKeyStep(StepReader& reader) {
  return std::make_unique<KeyStep>(K, ReadKey(reader));
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_ACTION("key", Velmora::App::ReadKeyStep<Velmora::App::KeyStep::Kind::Press>)
VELMORA_REGISTER_SCRIPT_ACTION("keyDown", Velmora::App::ReadKeyStep<Velmora::App::KeyStep::Kind::Down>)
VELMORA_REGISTER_SCRIPT_ACTION("keyUp", Velmora::App::ReadKeyStep<Velmora::App::KeyStep::Kind::Up>)
VELMORA_REGISTER_SCRIPT_ACTION("type", Velmora::App::ReadTypeStep)
