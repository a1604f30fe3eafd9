// Whether a renderer is seen through the main camera, as streams: it becomes
// visible when its world box first reaches into the camera's view while it is
// drawn, and invisible when it leaves the view (or stops being drawn) after
// having been seen. The answer is the same headless and in a window: the view
// is the main camera's for the screen's aspect, not what a backend drew. With
// no main camera nothing changes. Checked once a frame, after Update, by a
// small behaviour added to the renderer's object on first use; the streams
// complete when the object is destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Velmora::Engine {

class RendererVisibilityWatcher final : public Behaviour {
 public:
  void LateUpdate() override;

  Ref<Renderer> renderer;
  bool visible = false;
  Subject<Unit> becameVisible;
  Subject<Unit> becameInvisible;

  static RendererVisibilityWatcher& Of(Renderer& renderer);
};

// The renderer's world box meets the main camera's view, with the renderer drawn.
bool IsSeenByMainCamera(const Renderer& renderer);

Observable<Unit> OnBecameVisibleAsObservable(Renderer& renderer);
Observable<Unit> OnBecameInvisibleAsObservable(Renderer& renderer);

}  // namespace Velmora::Engine
