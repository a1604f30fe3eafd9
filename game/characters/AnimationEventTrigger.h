// Hands the animation events of the animator on its object to code: clips
// call OnEvent (through Behaviour::OnAnimationEvent) with the event's name,
// and every listener hears it. ModelController adds one to each skin model.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace Velmora::Game {

class AnimationEventTrigger final : public Engine::Behaviour {
 public:
  using Listener = std::function<void(const std::string& eventName)>;

  void AddEventListener(Listener listener) { listeners.push_back(std::move(listener)); }
  // The name of the function the clips' events call.
  void OnEvent(const std::string& eventName);
  // The same events as a stream.
  Engine::Observable<std::string> OnNamedEventAsObservable() const { return onNamedEvent.AsObservable(); }

  void OnAnimationEvent(std::string_view eventName) override { OnEvent(std::string(eventName)); }

  static void Describe(Engine::Fields<AnimationEventTrigger>&) {}

 private:
  std::vector<Listener> listeners;
  Engine::Subject<std::string> onNamedEvent;
};

}  // namespace Velmora::Game
