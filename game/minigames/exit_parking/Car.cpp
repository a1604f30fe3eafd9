#include "game/minigames/exit_parking/Car.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/task/TaskSystem.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "game/minigames/exit_parking/CarAreaDetector.h"
#include "game/services/HapticManager.h"

VELMORA_REGISTER_COMPONENT(Velmora::Game::ExitParking::Car, "Car")

namespace Velmora::Game::ExitParking {

using namespace Velmora::Engine;

void Car::Start() {
  _mainCamera = Camera::Main();
  _areaDetector = World::Current().FindObjectOfType<CarAreaDetector>();
}

void Car::OnPointerDown(PointerEventData& eventData) { SetClickedPosition(eventData.position); }
void Car::OnDrag(PointerEventData& eventData) { ScreenMover(eventData.position); }
void Car::OnPointerUp(PointerEventData& /*eventData*/) { EndDragging(); }

std::optional<RaycastHit> Car::CastPointer(const Vector2& pointer) {
  if (_mainCamera.Get() == nullptr) _mainCamera = Camera::Main();
  Camera* camera = _mainCamera.Get();
  if (camera == nullptr) return std::nullopt;
  _ray = camera->ScreenPointToRay(pointer);
  return Physics::Raycast(_ray);
}

void Car::SetClickedPosition(const Vector2& pointer) {
  const auto hit = CastPointer(pointer);
  if (!hit) return;
  _isMovable = false;
  _lastPosition = _currentPivotPosition = hit->point;
}

void Car::ScreenMover(const Vector2& pointer) {
  if (_isMoving) return;
  const auto hit = CastPointer(pointer);
  if (!hit) return;
  _lastPosition = hit->point;
  const Vector3 forward = glm::normalize(GetTransform().Forward());
  const float length = glm::dot(hit->point - _currentPivotPosition, forward);
  if (std::abs(length) <= moveBorderRange) return;
  // One car at a time: the probe cannot tell two cars' cells apart.
  CarAreaDetector* probe = _areaDetector.Get();
  // Once a car has met the exit the car park is done: nothing slides any more.
  if (probe == nullptr || probe->IsGoal() || !probe->TryHold(*this)) return;
  _isMoving = true;
  StartTask(Slide(length > 0.0F ? 1 : -1, hit->point), this);
}

Task Car::Slide(int direction, Vector3 hitPoint) {
  const Vector3 forward = glm::normalize(GetTransform().Forward());
  const Vector3 step = forward * _moveRange * static_cast<float>(direction);
  const Vector3 start = GetTransform().Position();
  Vector3 checkPosition = start;
  int count = 0;
  bool goal = false;
  // Each cell is read after a physics step with the probe in it; a walled car park of 8 cells
  // ends every line within MaxPlacements.
  while (count < MaxPlacements) {
    ++count;
    checkPosition += step;
    CarAreaDetector* probe = _areaDetector.Get();
    if (probe == nullptr) break;
    probe->StartChecking(forward, direction, checkPosition);
    co_await NextFixedStep();
    probe = _areaDetector.Get();
    if (probe == nullptr) break;
    goal = probe->IsAtGoal();
    if (goal || !probe->GetIsMovable()) break;
  }
  const int cells = goal ? count + CellsBeyondGoal : count - 1;
  if (cells <= 0) {
    // Blocked at once: nothing moves, and the next drag frame tries again.
    EndSlide();
    co_return;
  }
  const float seconds = moveSpeed * static_cast<float>(cells);
  m_lastCells = cells;
  m_lastSeconds = seconds;
  ++m_slides;
  Tweens::Move(GetTransform(), start + step * static_cast<float>(cells), seconds).SetLink(GetGameObject());
  _currentPivotPosition = hitPoint;
  HapticManager::ImpactMedium();
  co_await Delay(seconds);
  EndSlide();
}

void Car::EndSlide() {
  _isMoving = false;
  if (CarAreaDetector* probe = _areaDetector.Get()) probe->Release(*this);
}

void Car::EndDragging() { GetGameObject().SetLayer(0); }

}  // namespace Velmora::Game::ExitParking
