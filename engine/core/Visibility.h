// Whether an object is seen on screen, for work that only matters while it is
// (animators that cull, traffic that leaves the screen). The answer comes
// from a source: by default the main camera's view of the object's renderers
// (engine/anim/ScreenVisibility.h), or whatever a test puts in its place.
// Without a source everything counts as visible.
#pragma once

#include <functional>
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
  using SourceFactory = std::function<std::shared_ptr<const IVisibilitySource>()>;

  explicit Visibility(World& /*world*/) {
    if (DefaultFactory()) m_source = DefaultFactory()();
  }

  // Null means "everything is visible".
  void SetSource(std::shared_ptr<const IVisibilitySource> source) { m_source = std::move(source); }
  const IVisibilitySource* Source() const { return m_source.get(); }
  bool IsVisible(const GameObject& object) const { return m_source == nullptr || m_source->IsVisible(object); }

  // The source every new world starts with (set once, by the module that provides it).
  static void SetDefaultSource(SourceFactory factory) { DefaultFactory() = std::move(factory); }

 private:
  static SourceFactory& DefaultFactory() {
    static SourceFactory factory;
    return factory;
  }
  std::shared_ptr<const IVisibilitySource> m_source;
};

}  // namespace Velmora::Engine
