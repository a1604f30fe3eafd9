/*
 * Carries a renderer's own box into the world through its transform, and decides whether it is
 * drawn.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

namespace Velmora::Engine {

Bounds Renderer::WorldBounds() const { return TransformBounds(LocalBounds(), GetTransform().LocalToWorldMatrix()); }

bool Renderer::IsDrawn() const { return !IsDestroyPending() && IsActiveAndEnabled() && HasGeometry(); }

}  // namespace Velmora::Engine
