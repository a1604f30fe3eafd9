// The message that no video is available: a copy of the message template,
// shown over everything, that removes itself once its animation has played
// (or as soon as it is hidden). NoRewardVideoMessageUtil keeps the template
// for the whole run; Show() puts a copy up next to it.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace Velmora {

class NoRewardVideoMessage final : public Engine::Behaviour {
 public:
  void Start() override;
  void OnDisable() override;

 private:
  Engine::Task RemoveWhenPlayed();
};

class NoRewardVideoMessageUtil final : public Engine::Behaviour {
 public:
  // The message to copy ("template" in files).
  Engine::Ref<Engine::GameObject> messageTemplate;

  static NoRewardVideoMessageUtil* Instance();
  // A copy of the template under the template's parent, shown; nothing without an instance.
  static void Show();

  void Awake() override;

  static void Describe(Engine::Fields<NoRewardVideoMessageUtil>& f) {
    f.Field("template", &NoRewardVideoMessageUtil::messageTemplate);
  }
};

}  // namespace Velmora
