// A button: a click (press and release on it) while it is interactable tells
// its click listeners.
#pragma once

#include "engine/ui/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace Velmora::Engine {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(Fields<Button>& f) { f.Inherit<Selectable>(); }

  // Listeners of clicks; returns an id for RemoveClickListener.
  int AddClickListener(std::function<void()> listener) { return m_onClick.Add(std::move(listener)); }
  void RemoveClickListener(int id) { m_onClick.Remove(id); }

  // A click as if the player had made one (does nothing when not interactable).
  void Click();

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  CallbackList<> m_onClick;
};

}  // namespace Velmora::Engine
