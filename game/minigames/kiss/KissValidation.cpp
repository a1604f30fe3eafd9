// Content checks of the kiss for `velmora validate`: the scene has every part
// the kiss needs (lips tagged as the target, a projectile whose model is a
// kinematic trigger), every stage row builds, and on every stage each ray
// from where the kiss is released, over the whole half-space ahead of it,
// meets a collider, so that no steering can send the kiss off for ever.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Validation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/common/TagName.h"
#include "game/minigames/kiss/KissScene.h"

namespace Velmora::Game::Kiss {

namespace {

using namespace Engine;

constexpr float RayLength = 500.0F;

bool MentionsKissScene(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str().find("\"KissScene\"") != std::string::npos;
}

bool IsUnder(const Transform& t, const Transform& root) {
  for (const Transform* p = &t; p != nullptr; p = p->Parent())
    if (p == &root) return true;
  return false;
}

// A world holding only copies of the colliders' shapes, for ray casts without waking the scene.
void CopyShape(World& probe, const Collider& source) {
  const ColliderGeometry g = source.WorldGeometry();
  GameObject* copy = probe.CreateGameObject(source.GetTransform().Path());
  copy->GetTransform().SetPositionAndRotation(g.position, g.rotation);
  switch (g.kind) {
    case ColliderGeometry::Kind::Box:
      copy->AddComponent<BoxCollider>()->SetSize(g.halfExtents * 2.0F);
      break;
    case ColliderGeometry::Kind::Sphere:
      copy->AddComponent<SphereCollider>()->SetRadius(g.radius);
      break;
    case ColliderGeometry::Kind::Capsule: {
      auto* capsule = copy->AddComponent<CapsuleCollider>();
      capsule->SetRadius(g.radius);
      capsule->SetHeight(g.height);
      capsule->SetDirection(g.direction);
      break;
    }
    case ColliderGeometry::Kind::Mesh:
    case ColliderGeometry::Kind::ConvexMesh: {
      const Bounds box = BoundsOf(g);
      copy->GetTransform().SetPositionAndRotation(box.center, QuaternionIdentity());
      copy->AddComponent<BoxCollider>()->SetSize(box.Size());
      break;
    }
  }
}

// Directions over the half-space around `forward`, from straight ahead to square across.
std::vector<Vector3> HalfSpace(const Transform& frame) {
  std::vector<Vector3> directions;
  for (int ring = 0; ring <= 12; ++ring) {
    const float polar = static_cast<float>(ring) * 7.5F * Deg2Rad;
    const int around = ring == 0 ? 1 : 24;
    for (int i = 0; i < around; ++i) {
      const float azimuth = static_cast<float>(i) * (360.0F / static_cast<float>(around)) * Deg2Rad;
      const Vector3 local(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar));
      directions.push_back(frame.Rotation() * local);
    }
  }
  return directions;
}

void CheckOpenRays(World& sandbox, const KissScene& scene, int stage, const std::string& file, LoadReport& report) {
  const BulletController* bullet = scene.bulletCtrl.Get();
  if (bullet == nullptr) return;
  const Transform& release = bullet->GetTransform();
  World probe;
  for (const Collider* collider : sandbox.FindObjectsOfType<Collider>(true)) {
    if (!collider->Enabled() || IsUnder(collider->GetTransform(), release)) continue;
    // The templates (lips, effects) wait inactive; only what stands in the room counts.
    if (!collider->GetGameObject().ActiveInHierarchy()) continue;
    CopyShape(probe, *collider);
  }
  PhysicsWorld& physics = probe.GetSystem<PhysicsWorld>();
  int open = 0;
  Vector3 firstOpen(0.0F);
  for (const Vector3& direction : HalfSpace(release)) {
    const auto hits = physics.RaycastAll(Ray(release.Position(), direction), RayLength, ~0U,
                                         QueryTriggerInteraction::Collide, true);
    if (hits.empty()) {
      if (open == 0) firstOpen = direction;
      ++open;
    }
  }
  if (open > 0)
    report.Add({file, release.Path(), "KissScene", "stage " + std::to_string(stage),
                std::to_string(open) + " rays from the release point meet nothing (one along (" +
                    std::to_string(firstOpen.x) + ", " + std::to_string(firstOpen.y) + ", " +
                    std::to_string(firstOpen.z) + ")): the kiss could fly for ever"});
}

void CheckParts(const KissScene& scene, const std::string& file, LoadReport& report) {
  const std::string at = scene.GetTransform().Path();
  auto problem = [&](const std::string& field, const std::string& message) {
    report.Add({file, at, "KissScene", field, message});
  };
  auto require = [&](const auto& ref, const char* field) {
    if (ref.Get() == nullptr) problem(field, "must be set");
  };
  require(scene.cameraManager, "cameraManager");
  require(scene.boyCtrl, "boyCtrl");
  require(scene.girlCtrl, "girlCtrl");
  require(scene.girlLip, "girlLip");
  require(scene.bulletCtrl, "bulletCtrl");
  require(scene.tapToStartUI, "tapToStartUI");
  require(scene.swipeUI, "swipeUI");
  require(scene.lipIcon, "lipIcon");
  require(scene.heartEffect, "heartEffect");
  require(scene.angryEffect, "angryEffect");
  if (const GameObject* lips = scene.girlLip.Get()) {
    bool target = false;
    for (const Collider* c : lips->GetComponentsInChildren<Collider>(true))
      target = target || (c->IsTrigger() && c->GetGameObject().Tag() == TagName::ShootTarget);
    if (!target)
      problem("girlLip", "the lips need a trigger collider tagged \"ShootTarget\"");
  }
  if (const BulletController* bullet = scene.bulletCtrl.Get()) {
    if (bullet->GetGameObject().ActiveSelf()) problem("bulletCtrl", "the kiss waits inactive until it is blown");
    const Transform* model = bullet->model.Get();
    const Collider* collider = model != nullptr ? model->GetGameObject().GetComponent<Collider>() : nullptr;
    const Rigidbody* body = model != nullptr ? model->GetGameObject().GetComponent<Rigidbody>() : nullptr;
    if (collider == nullptr || !collider->IsTrigger() || body == nullptr || !body->IsKinematic())
      problem("bulletCtrl", "the kiss's model must carry a trigger collider and a kinematic body");
  }
  if (const auto* cameras = scene.cameraManager.Get())
    if (cameras->GetVirtualCamera(KissScene::KissCamera) == nullptr)
      problem("cameraManager", "the kiss needs two views: the couple (1) and the kiss's own (2)");
}

void CheckKissScenes(LoadReport& report) {
  for (const auto& asset : AssetDatabase::All()) {
    if (asset.kind != AssetKind::Scene || !MentionsKissScene(asset.path)) continue;
    const std::string file = asset.path.string();
    int stages = 0;
    {
      World sandbox;
      sandbox.SuspendActivation();
      LoadReport building;
      if (!BuildSceneFile(sandbox, asset.name, building) || !building.Ok()) continue;  // reported by the loading
      for (const KissScene* scene : sandbox.FindObjectsOfType<KissScene>(true)) {
        CheckParts(*scene, file, report);
        auto master = scene->stageMaster.Get();
        if (!master || master->Max() == 0) {
          report.Add({file, scene->GetTransform().Path(), "KissScene", "stageMaster", "names no stages"});
          continue;
        }
        stages = master->Max();
      }
    }
    // Each stage in a fresh copy of the scene with its obstacles.
    for (int stage = 1; stage <= stages; ++stage) {
      World sandbox;
      sandbox.SuspendActivation();
      LoadReport building;
      if (!BuildSceneFile(sandbox, asset.name, building) || !building.Ok()) break;
      const KissScene* scene = sandbox.FindObjectOfType<KissScene>(true);
      auto master = scene != nullptr ? scene->stageMaster.Get() : nullptr;
      const StageData* row = master ? master->Get(stage) : nullptr;
      if (row == nullptr) break;
      if (row->obstaclePrefab) {
        auto prefab = row->obstaclePrefab.Get();
        if (!prefab || Instantiate(*prefab) == nullptr) {
          report.Add({file, scene->GetTransform().Path(), "KissScene", "stageMaster",
                      "stage " + std::to_string(stage) + ": the obstacles '" + row->obstaclePrefab.name +
                          "' cannot be built"});
          continue;
        }
      }
      CheckOpenRays(sandbox, *scene, stage, file, report);
    }
  }
}

}  // namespace

}  // namespace Velmora::Game::Kiss

VELMORA_REGISTER_VALIDATION("kiss.scene", Velmora::Game::Kiss::CheckKissScenes)
