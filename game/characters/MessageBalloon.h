// A speech balloon of the conversation games. It grows with its text up to
// its own authored width; a longer text wraps onto more lines at that width.
#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"

namespace Velmora {

class MessageBalloon final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::ContentSizeFitter> balloonSizeFitter;

  void Set(const std::string& messageKey);
  void Start() override;
  void OnDisable() override;
  float MaxWidth() const { return m_maxWidth; }

  static void Describe(Engine::Fields<MessageBalloon>& f) {
    f.Field("label", &MessageBalloon::label).Field("balloonSizeFitter", &MessageBalloon::balloonSizeFitter);
  }

 private:
  float m_maxWidth = 0.0F;
};

}  // namespace Velmora
