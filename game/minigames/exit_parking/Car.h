// A car of the car park, the date car included: a drag along its axis slides
// it, cell by cell, up to the last free cell (or out through the exit). The
// scene's probe tests each cell ahead after a physics step has seen it there;
// the slide then plays as one move of `moveSpeed` seconds a cell.
#pragma once

#include <optional>

#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/task/Task.h"
#include "engine/ui/PointerHandlers.h"

namespace Velmora::Game::ExitParking {

class CarAreaDetector;

class Car final : public Engine::Behaviour,
                  public Engine::IPointerDownHandler,
                  public Engine::IDragHandler,
                  public Engine::IPointerUpHandler {
 public:
  // The cells a car drives on past the exit before it is out of sight.
  static constexpr int CellsBeyondGoal = 13;
  // A car park of 8 cells holds a car of 2 cells: the seventh cell ahead is off the grid.
  static constexpr int MaxPlacements = 7;

  // World units along the car's axis the pointer must get from the drag's pivot before a slide.
  float moveBorderRange = 1.0F;
  // Seconds per cell of a slide.
  float moveSpeed = 0.08F;

  void Start() override;
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;

  // A press on the car: its hit point becomes the drag's pivot.
  void SetClickedPosition(const Engine::Vector2& pointer);
  // One drag frame: past `moveBorderRange` along the axis, plans and plays a slide.
  void ScreenMover(const Engine::Vector2& pointer);
  void EndDragging();
  void StartDragging() { _isMovable = false; }
  void MoveEnd() { EndDragging(); }

  bool IsMoving() const { return _isMoving; }
  // Slides that moved the car, since the scene began.
  int SlideCount() const { return m_slides; }
  // Cells of the last slide (beyond the exit included) and its length in seconds.
  int LastSlideCells() const { return m_lastCells; }
  float LastSlideSeconds() const { return m_lastSeconds; }
  float MoveRange() const { return _moveRange; }
  const Engine::Vector3& PivotPosition() const { return _currentPivotPosition; }

  static void Describe(Engine::Fields<Car>& f) {
    f.Field("moveBorderRange", &Car::moveBorderRange).Field("moveSpeed", &Car::moveSpeed);
  }

 private:
  std::optional<Engine::RaycastHit> CastPointer(const Engine::Vector2& pointer);
  Engine::Task Slide(int direction, Engine::Vector3 hitPoint);
  void EndSlide();

  float _moveRange = 2.5F;
  Engine::Ref<CarAreaDetector> _areaDetector;
  Engine::Vector3 _lastPosition{0.0F};
  Engine::Ray _ray;
  Engine::Vector3 _currentPivotPosition{0.0F};
  Engine::Ref<Engine::Camera> _mainCamera;
  bool _isMovable = true;
  bool _isMoving = false;
  int m_slides = 0;
  int m_lastCells = 0;
  float m_lastSeconds = 0.0F;
};

}  // namespace Velmora::Game::ExitParking
