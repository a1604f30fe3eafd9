/*
 * Builds tweens that animate one value of a component through a getter and setter pair. Both
 * lambdas hold a Ref to the component, so a tween that outlives it reads a fallback and writes
 * nothing. Single floats share FloatOf, while colour and position call To directly because their
 * value types differ.
 */
#include "engine/ui/UiTweens.h"

namespace Velmora::Engine::Tweens {

namespace {

// A float of a component, read and written only while the component lives.
template <class T, class Get, class Set>
Tween FloatOf(T& component, float to, float seconds, Get get, Set set) {
  // Captured by value, since the lambdas run after this call has returned and the component may be
  // gone by then.
  Ref<T> ref(&component);
  return To([ref, get] { return ref ? get(*ref.Get()) : 0.0F; },
            [ref, set](float v) {
              if (T* c = ref.Get()) set(*c, v);
            },
            to, seconds)
      .SetTarget(component);
}

}  // namespace

Tween Fade(Graphic& graphic, float to, float seconds) {
  return FloatOf(
      graphic, to, seconds, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float v) { g.color.a = v; });
}

Tween Fade(CanvasGroup& group, float to, float seconds) {
  return FloatOf(
      group, to, seconds, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; });
}

Tween Fade(TextMesh& text, float to, float seconds) {
  return FloatOf(
      text, to, seconds, [](TextMesh& t) { return t.color.a; }, [](TextMesh& t, float v) { t.color.a = v; });
}

Tween ColorTo(Graphic& graphic, const Color& to, float seconds) {
  Ref<Graphic> ref(&graphic);
  return To([ref] { return ref ? ref->color : Color::White(); },
            [ref](const Color& c) {
              if (Graphic* g = ref.Get()) g->color = c;
            },
            to, seconds)
      .SetTarget(graphic);
}

Tween FillAmount(Image& image, float to, float seconds) {
  // Writes through SetFillAmount rather than to the field that the getter reads.
  return FloatOf(
      image, to, seconds, [](Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween Value(Slider& slider, float to, float seconds) {
  return FloatOf(
      slider, to, seconds, [](Slider& s) { return s.Value(); }, [](Slider& s, float v) { s.SetValue(v); });
}

Tween AnchorPos(RectTransform& rect, Vector2 to, float seconds) {
  Ref<RectTransform> ref(&rect);
  // The position travels as a Vector3 with z at 0: a target of (10, 20) becomes (10, 20, 0), and
  // the setter drops z again.
  return To([ref] { return ref ? Vector3(ref->AnchoredPosition(), 0.0F) : Vector3(0.0F); },
            [ref](const Vector3& p) {
              if (RectTransform* r = ref.Get()) r->SetAnchoredPosition({p.x, p.y});
            },
            Vector3(to, 0.0F), seconds)
      .SetTarget(rect);
}

}  // namespace Velmora::Engine::Tweens
