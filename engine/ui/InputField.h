// A one-line text entry. A tap on it gives it the keyboard: typed characters
// go in (up to characterLimit characters, and only a whole number's
// characters for IntegerNumber), Backspace takes the last character out, and
// Return, a tap elsewhere, disabling it or losing interaction ends the entry.
// The label (textComponent) shows the text with a blinking caret while it has
// the keyboard; the placeholder shows while the text is empty and the field
// does not have the keyboard. Typed characters arrive through the input
// (Input::PushText: the window's text events, a script's "type" step).
#pragma once

#include <string>

#include "engine/rx/Subject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Velmora::Engine {

enum class InputContentType { Standard, IntegerNumber };

class InputField final : public Selectable, public IPointerClickHandler {
 public:
  std::string text;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // 0: no limit
  InputContentType contentType = InputContentType::Standard;

  static void Describe(Fields<InputField>& f);

  const std::string& GetText() const { return text; }
  // Sets the text as it stands (no filter, no limit) and shows it; emits when it changes.
  void SetText(std::string value);
  bool IsFocused() const { return m_focused; }
  void ActivateInputField();
  void DeactivateInputField();

  // The text after each change; complete when the field is destroyed.
  Observable<std::string> OnValueChangedAsObservable() const { return m_onValueChanged.AsObservable(); }
  // The text when an entry ends.
  Observable<std::string> OnEndEditAsObservable() const { return m_onEndEdit.AsObservable(); }

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnDestroy() override;

 private:
  // `typed` with what the content type and the limit refuse left out.
  std::u32string Accepted(const std::u32string& current, const std::u32string& typed) const;
  void Refresh();

  bool m_focused = false;
  int m_pressFrame = -1;
  float m_caretClock = 0.0F;
  Subject<std::string> m_onValueChanged;
  Subject<std::string> m_onEndEdit;
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::InputContentType> {
  static constexpr std::array names{"Standard", "IntegerNumber"};
};
