/*
 * Keeps an entry's text, focus and caret, and mirrors them to a label and a placeholder. A click
 * gives focus; Update then turns the frame's typed text and keys into a new string and hands it to
 * SetText, which stores, shows and announces it. LateUpdate moves the caret clock. Pointer presses
 * must reach OnPointerDown before Update runs in the same frame, or a press on the focused field
 * counts as one elsewhere.
 */
#include "engine/ui/InputField.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Utf8.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(InputField, "InputField");

namespace {
constexpr float kCaretBlinkSeconds = 0.5F;
constexpr const char* kCaret = "|";
}  // namespace

void InputField::Describe(Fields<InputField>& f) {
  f.Inherit<Selectable>()
      .Field("text", &InputField::text)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("contentType", &InputField::contentType);
}

void InputField::SetText(std::string value) {
  // An equal value neither redraws nor emits. Otherwise the text is stored and shown before the
  // event, so subscribers already see the new state.
  if (value == text) return;
  text = std::move(value);
  Refresh();
  m_onValueChanged.OnNext(text);
}

void InputField::ActivateInputField() {
  if (m_focused || !IsInteractable()) return;
  m_focused = true;
  m_caretClock = 0.0F;
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!m_focused) return;
  // Focus is cleared before the event, so a subscriber that calls this again does not cause a
  // second end of entry.
  m_focused = false;
  Refresh();
  m_onEndEdit.OnNext(text);
}

void InputField::Awake() {
  Selectable::Awake();
  Refresh();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnDestroy() {
  m_onValueChanged.OnCompleted();
  m_onEndEdit.OnCompleted();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  m_pressFrame = GetGameObject().GetWorld().GetTime().frameCount;
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) { ActivateInputField(); }

// Works in code points, so the limit counts characters, not UTF-8 bytes, and refused characters
// use up none of it. For whole numbers with limit 5 and current "123", typing "4a56" yields "45":
// the letter is skipped and the 6 meets the limit.
std::u32string InputField::Accepted(const std::u32string& current, const std::u32string& typed) const {
  std::u32string accepted;
  std::size_t length = current.size();
  for (char32_t c : typed) {
    if (c < U' ' || c == 0x7F) continue;  // control characters are keys, not text
    if (characterLimit > 0 && length >= static_cast<std::size_t>(characterLimit)) break;
    if (contentType == InputContentType::IntegerNumber) {
      const bool digit = c >= U'0' && c <= U'9';
      // A minus is taken only as the first character of the whole text.
      const bool sign = c == U'-' && length == 0;
      if (!digit && !sign) continue;
    }
    accepted.push_back(c);
    ++length;
  }
  return accepted;
}

void InputField::Update() {
  if (!m_focused) return;
  World& world = GetGameObject().GetWorld();
  Input& input = world.GetSystem<Input>();
  // A press that did not land on the field ends the entry.
  if (!IsInteractable() || (input.PointerPressed() && m_pressFrame != world.GetTime().frameCount)) {
    DeactivateInputField();
    return;
  }
  std::u32string current = DecodeUtf8(text);
  const std::u32string added = Accepted(current, DecodeUtf8(input.TypedText()));
  bool changed = !added.empty();
  current += added;
  // Backspace acts after the typed characters, so with both in one frame it removes the last one
  // typed.
  if (input.GetKeyDown(KeyCode::Backspace) && !current.empty()) {
    current.pop_back();
    changed = true;
  }
  if (changed) {
    // Restarting the clock keeps the caret visible while typing.
    m_caretClock = 0.0F;
    SetText(EncodeUtf8(current));
  }
  // Checked last, so text typed in the same frame is included and its change event comes before
  // the end event.
  if (input.GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  if (!m_focused) return;
  m_caretClock += GetGameObject().GetWorld().GetTime().unscaledDeltaTime;
  Refresh();
}

void InputField::Refresh() {
  // Even half-second steps show the caret: 0.7 s gives step 1, hidden, and 1.2 s gives step 2,
  // shown. The caret is added only to the label, never to the stored text.
  const bool caretShown = m_focused && static_cast<int>(m_caretClock / kCaretBlinkSeconds) % 2 == 0;
  if (Text* label = textComponent.Get()) label->SetText(caretShown ? text + kCaret : text);
  if (Graphic* hint = placeholder.Get()) hint->GetGameObject().SetActive(text.empty() && !m_focused);
}

}  // namespace Velmora::Engine
