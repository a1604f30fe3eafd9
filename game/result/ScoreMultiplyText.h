// The multiplier label of one segment of the result screen's bar.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::Result {

class ScoreMultiplyText final : public Engine::Behaviour {
 public:
  // Steps below the top multiplier of this label's segment.
  int reduceNum = 0;

  void OnEnable() override;

  static void Describe(Engine::Fields<ScoreMultiplyText>& f) { f.Field("reduceNum", &ScoreMultiplyText::reduceNum); }
};

}  // namespace Velmora::Result
