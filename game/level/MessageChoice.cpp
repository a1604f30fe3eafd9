/*
 * Sets the answer buttons for a choice and marks them after the pick, matching button j to option
 * j and passing over unset references.
 */
#include "game/level/MessageChoice.h"

namespace Velmora {

void MessageChoice::ShowOptions(const Buttons& buttons, const std::vector<std::string>& options) {
  for (size_t j = 0; j < buttons.size(); ++j) {
    MessageButton* button = buttons[j].Get();
    if (button == nullptr) continue;
    const bool shown = j < options.size();
    button->SetActive(shown);
    if (shown) {
      button->SetMessage(options[j]);
    } else if (Engine::Text* label = button->label.Get()) {
      label->SetText("");
    }
    // Undoes what MarkPick left on the buttons at the previous choice.
    button->ResetResult();
    button->SetInteractable(true);
  }
}

void MessageChoice::MarkPick(const Buttons& buttons, int pick, bool good) {
  for (size_t j = 0; j < buttons.size(); ++j) {
    MessageButton* button = buttons[j].Get();
    if (button == nullptr) continue;
    // With pick 1 and good false, button 1 gets the bad mark and buttons 0 and 2 the good one.
    button->SetResult(static_cast<int>(j) == pick ? good : !good);
    button->SetInteractable(false);
  }
}

void MessageChoice::HideAll(const Buttons& buttons) {
  for (const auto& ref : buttons)
    if (MessageButton* button = ref.Get()) button->SetActive(false);
}

}  // namespace Velmora
