// The celebration when the couple's relation rises: the gauge fills, the
// number ticks from r - 1 to r when the gauge animation says so, the old and
// new titles show, and row r's drama plays. Only then, and 1.5 s later, the
// touch area takes the tap that goes on to the fake reward or the level.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velmora::Relation {

class RelationScene final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> touchArea;
  Engine::Ref<Engine::Text> relationLevelLabel;
  Engine::Ref<Engine::Text> prevRelationLabel;
  Engine::Ref<Engine::Text> nextRelationLabel;
  Engine::Ref<Engine::Image> boyIcon;
  Engine::Ref<Engine::Image> girlIcon;
  Engine::Ref<Engine::Animator> gaugeAnimator;

  void Start() override;
  void GoNextScene();

  // The relation level the scene celebrates: the saved one, at least 2.
  static int ShownRelation();

  static void Describe(Engine::Fields<RelationScene>& f) {
    f.Field("touchArea", &RelationScene::touchArea)
        .Field("relationLevelLabel", &RelationScene::relationLevelLabel)
        .Field("prevRelationLabel", &RelationScene::prevRelationLabel)
        .Field("nextRelationLabel", &RelationScene::nextRelationLabel)
        .Field("boyIcon", &RelationScene::boyIcon)
        .Field("girlIcon", &RelationScene::girlIcon)
        .Field("gaugeAnimator", &RelationScene::gaugeAnimator);
  }

 private:
  Engine::Task Run();
  void ShowTouchArea();

  bool m_left = false;
};

}  // namespace Velmora::Relation
