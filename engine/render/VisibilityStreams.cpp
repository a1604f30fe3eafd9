/*
 * Turns a per-frame frustum test into two event streams. Both stream functions find or add the
 * renderer's watcher, whose LateUpdate compares the fresh answer with the stored one and sends
 * only on a change. Subscribing twice therefore shares one watcher.
 */
#include "engine/render/VisibilityStreams.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderView.h"
#include "engine/rx/ObjectStreams.h"

namespace Velmora::Engine {

bool IsSeenByMainCamera(const Renderer& renderer) {
  if (!renderer.IsDrawn()) return false;
  // A screen of zero height has no usable aspect, so a square view is tested.
  const float aspect = Screen::Height() > 0 ? Screen::Aspect() : 1.0F;
  const auto view = MainCameraView(renderer.GetGameObject().GetWorld(), aspect);
  if (!view) return false;
  return IntersectsFrustum(renderer.WorldBounds(), view->ViewProjection());
}

void RendererVisibilityWatcher::LateUpdate() {
  const Renderer* watched = renderer.Get();
  if (watched == nullptr) return;
  // Only asks whether a main camera exists, so the aspect does not matter; without this, losing
  // the camera would read as leaving the view.
  if (!MainCameraView(GetGameObject().GetWorld(), 1.0F)) return;
  const bool now = IsSeenByMainCamera(*watched);
  if (now == visible) return;
  visible = now;
  if (now)
    becameVisible.OnNext(Unit{});
  else
    becameInvisible.OnNext(Unit{});
}

RendererVisibilityWatcher& RendererVisibilityWatcher::Of(Renderer& renderer) {
  GameObject& object = renderer.GetGameObject();
  // An object may carry several renderers, so the watcher is matched by its renderer.
  for (auto* watcher : object.GetComponents<RendererVisibilityWatcher>())
    if (watcher->renderer.Get() == &renderer) return *watcher;
  auto* watcher = object.AddComponent<RendererVisibilityWatcher>();
  watcher->renderer.Reset(&renderer);
  return *watcher;
}

Observable<Unit> OnBecameVisibleAsObservable(Renderer& renderer) {
  return RendererVisibilityWatcher::Of(renderer).becameVisible.AsObservable().TakeUntil(
      OnDestroyAsObservable(renderer.GetGameObject()));
}

Observable<Unit> OnBecameInvisibleAsObservable(Renderer& renderer) {
  return RendererVisibilityWatcher::Of(renderer).becameInvisible.AsObservable().TakeUntil(
      OnDestroyAsObservable(renderer.GetGameObject()));
}

}  // namespace Velmora::Engine
