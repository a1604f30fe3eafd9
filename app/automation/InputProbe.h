// A behaviour that shows where input arrived: it watches the pointer inside a
// screen rectangle and writes "probe" records to the event log (press,
// release, tap, drag, back key), toggles an object on each tap and can follow
// drags, so scene tests and scripts can prove that their taps and drags reach
// the handler they aimed at, before any UI or collider is involved.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Velmora::App {

class InputProbe : public Engine::Behaviour {
 public:
  // x, y, width, height in screen pixels (origin bottom-left); no size means the whole screen.
  Engine::Vector4 rect{0.0F, 0.0F, 0.0F, 0.0F};
  // Shown or hidden on each tap inside the rectangle.
  Engine::Ref<Engine::GameObject> toggle;
  // World units this object moves per pixel of a drag that began inside (0: it stays).
  float dragScale = 0.0F;

  int Taps() const { return m_taps; }
  bool Contains(Engine::Vector2 point) const;

  void Update() override;

  static void Describe(Engine::Fields<InputProbe>& f) {
    f.Field("rect", &InputProbe::rect).Field("toggle", &InputProbe::toggle).Field("dragScale", &InputProbe::dragScale);
  }

 private:
  void Note(const char* event, Engine::Vector2 at) const;
  bool m_pressedInside = false;
  Engine::Vector2 m_last{0.0F, 0.0F};
  int m_taps = 0;
};

}  // namespace Velmora::App
