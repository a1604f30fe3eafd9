// Whether an object is seen on screen, for work that only matters while it is
// (animators that cull, traffic that leaves the screen). The answer comes
// from a source: the main camera's view once cameras exist, or a stand-in in
// tests. Without a source everything counts as visible, so a headless run
// with no camera behaves as if nothing were culled.
#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"

namespace Velmora::Engine {

class GameObject;

class IVisibilitySource {
 public:
  virtual ~IVisibilitySource() = default;
  // True when any part of the object (it or its descendants) is in view.
  virtual bool IsVisible(const GameObject& object) const = 0;
};

class Visibility final : public EngineSystem {
 public:
  explicit Visibility(World& /*world*/) {}

  // Null goes back to "everything is visible".
  void SetSource(std::shared_ptr<const IVisibilitySource> source) { m_source = std::move(source); }
  const IVisibilitySource* Source() const { return m_source.get(); }
  bool IsVisible(const GameObject& object) const { return m_source == nullptr || m_source->IsVisible(object); }

 private:
  std::shared_ptr<const IVisibilitySource> m_source;
};

}  // namespace Velmora::Engine
