#include "game/minigames/taxi/DrivingAutopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/TagName.h"
#include "game/minigames/taxi/DrivingEnemyCar.h"

namespace Velmora::Game::Driving {

using namespace Velmora::Engine;

namespace {

constexpr float FrameSeconds = 1.0F / 60.0F;
// A queueing car's pause, in frames.
constexpr float PauseFrames = DrivingNumbers::QueuePause * 60.0F;
// How far ahead in its lane a car is watched for catching up with a slower one.
constexpr float QueueSight = 12.0F;

// A box seen from above: centre, unit heading (its length runs along it) and half sizes.
struct Footprint {
  Vector2 centre{0.0F, 0.0F};
  Vector2 heading{0.0F, 1.0F};
  Vector2 half{0.5F, 0.5F};  // across, along
};

Vector2 Flat(const Vector3& v) { return {v.x, v.z}; }

Vector2 Across(const Vector2& heading) { return {heading.y, -heading.x}; }

float Reach(const Footprint& box, const Vector2& axis) {
  return box.half.x * std::abs(glm::dot(Across(box.heading), axis)) +
         box.half.y * std::abs(glm::dot(box.heading, axis));
}

bool Overlap(const Footprint& a, const Footprint& b) {
  const Vector2 between = b.centre - a.centre;
  const std::array<Vector2, 4> axes{a.heading, Across(a.heading), b.heading, Across(b.heading)};
  for (const Vector2& axis : axes)
    if (std::abs(glm::dot(between, axis)) > Reach(a, axis) + Reach(b, axis)) return false;
  return true;
}

Vector2 Normalised(const Vector2& v) {
  const float length = glm::length(v);
  return length > 1e-6F ? v / length : Vector2{0.0F, 1.0F};
}

Vector2 HalfSize(const GameObject& object) {
  if (const auto* box = object.GetComponent<BoxCollider>()) {
    const Vector3 scale = object.GetTransform().LossyScale();
    return {box->Size().x * std::abs(scale.x) / 2.0F, box->Size().z * std::abs(scale.z) / 2.0F};
  }
  return {1.0F, 2.0F};
}

struct Traffic {
  Footprint now;
  Vector2 step;  // per frame
  bool standing = false;
};

}  // namespace

int DrivingAutopilot::FirstMeeting(const DrivingPlayerCar& car, const World& world, bool held) {
  const DollyCart* cart = car.Cart();
  const SmoothPath* path = cart != nullptr ? cart->Path() : nullptr;
  if (path == nullptr) return 0;
  std::vector<Traffic> traffic;
  for (const DrivingEnemyCar* other : OwnObjects<DrivingEnemyCar>(world, car.Rules())) {
    const GameObject& object = other->GetGameObject();
    if (other->Crashed() || !object.CompareTag(TagName::Enemy) || !object.ActiveInHierarchy()) continue;
    const Transform& t = object.GetTransform();
    Footprint box;
    box.heading = Normalised(Flat(t.Forward()));
    box.centre = Flat(t.Position());
    box.half = HalfSize(object) + Vector2{Margin, Margin};
    traffic.push_back({box, box.heading * other->speed, !other->Running()});
  }
  if (traffic.empty()) return 0;
  // A car closing on a slower one just ahead in its lane is about to stand behind it.
  for (Traffic& follower : traffic)
    for (const Traffic& leader : traffic) {
      if (&follower == &leader || glm::dot(follower.now.heading, leader.now.heading) < 0.9F) continue;
      const Vector2 gap = leader.now.centre - follower.now.centre;
      const float ahead = glm::dot(gap, follower.now.heading);
      const float aside = std::abs(glm::dot(gap, Across(follower.now.heading)));
      if (ahead > 0.0F && ahead < QueueSight && aside < 1.5F && glm::length(leader.step) < glm::length(follower.step))
        follower.standing = true;
    }
  const Vector2 half = HalfSize(car.GetGameObject());
  float speed = cart->Speed();
  float distance = cart->Position();
  for (int frame = 1; frame <= LookAheadFrames; ++frame) {
    speed = DrivingPlayerCar::NextSpeed(speed, held, car.acceleration, car.maxSpeed);
    distance = path->StandardizeDistance(distance + speed * FrameSeconds);
    Footprint me;
    me.centre = Flat(path->EvaluatePosition(distance));
    me.heading = Normalised(Flat(path->EvaluateTangent(distance)));
    me.half = half;
    for (const Traffic& other : traffic) {
      // A car standing (or about to stand) behind another goes on within a pause: it is anywhere
      // between where it would be after a whole pause and where it would be going on at once.
      const float latest = static_cast<float>(frame);
      const float earliest = other.standing ? std::max(0.0F, latest - PauseFrames) : latest;
      Footprint later = other.now;
      later.centre += other.step * ((earliest + latest) / 2.0F);
      later.half.y += glm::length(other.step) * (latest - earliest) / 2.0F;
      if (Overlap(me, later)) return frame;
    }
  }
  return 0;
}

bool DrivingAutopilot::ShouldHold(const DrivingPlayerCar& car, const World& world) {
  if (FirstMeeting(car, world, true) == 0) return true;
  // Letting go helps only when the coasting car stays clear; otherwise drive through.
  return FirstMeeting(car, world, false) != 0;
}

}  // namespace Velmora::Game::Driving
