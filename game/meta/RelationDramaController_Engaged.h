// The engagement drama: the boy holds a ring box in his right hand, turns to
// the girl, walks up to her and goes down on one knee; she answers with the
// same pose, the box opens, she raises her arm among hearts, and confetti.
#pragma once

#include "engine/anim/Animator.h"
#include "game/meta/RelationDramaController.h"

namespace Velmora::Relation {

class RelationDramaController_Engaged final : public RelationDramaController {
 public:
  // Where the boy stops in front of her.
  static constexpr Engine::Vector3 ProposalSpot{1.0F, 0.0F, -0.5F};

  Engine::Ref<Engine::Animator> ringBoxAnimator;

  void Start() override;
  Engine::Task Play(std::string relationName) override;

  static void Describe(Engine::Fields<RelationDramaController_Engaged>& f) {
    f.Inherit<RelationDramaController>().Field("ringBoxAnimator", &RelationDramaController_Engaged::ringBoxAnimator);
  }

 private:
  // Puts the ring box in the boy's right hand once his model is there.
  Engine::Task HoldRingBox();
};

}  // namespace Velmora::Relation
