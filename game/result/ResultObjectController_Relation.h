// The result screen players see: first the relation gauge with a next label
// and the rewarded relation boost, then the gift gauge fill, the claim and no
// thanks. The second step is entered once, by the label or the boost.
#pragma once

#include "engine/ui/Graphic.h"
#include "game/result/ResultObjectController.h"

namespace Velmora::Result {

class ResultObjectController_Relation final : public ResultObjectController {
 public:
  Engine::Ref<Engine::Graphic> relationNextLabel;
  Engine::Ref<Engine::GameObject> giftGaugeRoot;

  void InitResultUI() override;
  void OnRelationNextClick(bool isShowAds);
  bool InSecondStep() const { return m_secondStep; }

  static void Describe(Engine::Fields<ResultObjectController_Relation>& f) {
    f.Inherit<ResultObjectController>()
        .Field("relationNextLabel", &ResultObjectController_Relation::relationNextLabel)
        .Field("giftGaugeRoot", &ResultObjectController_Relation::giftGaugeRoot);
  }

 private:
  Engine::Task RunRelation();
  Engine::Task RunSecondStep(bool isShowAds);
  bool m_secondStep = false;
};

}  // namespace Velmora::Result
