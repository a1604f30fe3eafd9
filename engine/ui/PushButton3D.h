// A push button standing in the 3D scene (a key of a terminal's keypad): a
// collider on its object takes the event system's pointer down; each down
// pushes once, however long the finger stays, and goes out on its stream
// with the key's object. The cap sinks by `pressDepth` along its local
// `pressDirection` in `pressTime` and takes the pressed colour; on release
// (or when the key is switched off) it goes back and ends exactly at rest.
//   { "type": "PushButton3D", "cap": "Key1/Cap", "capRenderer": "Key1/Cap",
//     "pressDepth": 0.02, "pressTime": 0.06, "restColor": "#F4EEF0", "pressedColor": "#FF9DB8" }
#pragma once

#include <array>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/rx/Subject.h"
#include "engine/ui/PointerHandlers.h"

namespace Velmora::Engine {

class PushButton3D final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class State { Released, Pressed };
  struct Push {
    Ref<GameObject> key;  // the button's own object
    State state = State::Pressed;
  };

  // What moves when pressed; none keeps the key still.
  Ref<Transform> cap;
  // Tinted with the rest and pressed colours; none keeps its look.
  Ref<Renderer> capRenderer;
  float pressDepth = 0.02F;
  float pressTime = 0.06F;
  // In the cap's parent's axes: into the panel for a key facing the camera.
  Vector3 pressDirection{0.0F, 0.0F, 1.0F};
  Color restColor = Color::White();
  Color pressedColor{0.8F, 0.8F, 0.8F, 1.0F};
  bool interactable = true;

  // One value per pointer down on the key while it is interactable.
  Observable<Push> OnPushedAsObservable() const { return m_pushed.AsObservable(); }
  // A push as if the player had pressed the key (nothing when not interactable).
  void PushDown();
  void Release();
  bool IsPressed() const { return m_pressed; }
  // Where the cap sits when not pressed (its local position when the key woke).
  const Vector3& RestPosition() const { return m_rest; }

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override { m_pushed.OnCompleted(); }
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  static void Describe(Fields<PushButton3D>& f);

 private:
  void MoveCap(const Vector3& to, const Color& color);

  Subject<Push> m_pushed;
  Vector3 m_rest{0.0F, 0.0F, 0.0F};
  bool m_pressed = false;
};

}  // namespace Velmora::Engine
