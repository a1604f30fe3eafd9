// Small operations on transforms that scenes use everywhere: setting one
// component of a position, scale or Euler rotation, clearing children, and a
// lazy depth-first search of descendants by a name pattern (to find a bone
// such as "RightHand" in whatever skin model is loaded).
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"

namespace Velmora {

// The descendants of a transform whose names match a pattern, found one at a
// time as the range is walked: a matching child, then the matches inside it,
// then the next child. As everywhere, an object destroyed in this frame is
// still there until the frame ends (search a frame after a skin change).
class TransformSearch {
 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Engine::Transform*;
    using difference_type = std::ptrdiff_t;
    using pointer = Engine::Transform* const*;
    using reference = Engine::Transform* const&;

    Iterator() = default;
    Iterator(const Engine::Transform& root, std::shared_ptr<const std::regex> pattern);
    reference operator*() const { return m_current; }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    bool operator==(const Iterator& other) const { return m_current == other.m_current; }

   private:
    void Advance();
    std::shared_ptr<const std::regex> m_pattern;
    // The path down to where the walk stands: each transform with the index
    // of its next child. Children are read as the walk reaches them, so a
    // child added meanwhile is still found.
    std::vector<std::pair<const Engine::Transform*, int>> m_path;
    Engine::Transform* m_current = nullptr;
  };

  TransformSearch(const Engine::Transform& root, const std::string& pattern);
  Iterator begin() const { return {*m_root, m_pattern}; }
  Iterator end() const { return {}; }
  // The first match, or null.
  Engine::Transform* First() const { return *begin(); }

 private:
  const Engine::Transform* m_root;
  std::shared_ptr<const std::regex> m_pattern;
};

struct TransformExtensions {
  static void SetPosition(Engine::Transform& t, float x, float y, float z);
  static void SetPositionX(Engine::Transform& t, float v);
  static void SetPositionY(Engine::Transform& t, float v);
  static void SetPositionZ(Engine::Transform& t, float v);
  static void SetLocalPosition(Engine::Transform& t, float x, float y, float z);
  static void SetLocalPositionX(Engine::Transform& t, float v);
  static void SetLocalPositionY(Engine::Transform& t, float v);
  static void SetLocalPositionZ(Engine::Transform& t, float v);
  static void SetLocalScale(Engine::Transform& t, float x, float y, float z);
  static void SetLocalScaleX(Engine::Transform& t, float v);
  static void SetLocalScaleY(Engine::Transform& t, float v);
  static void SetLocalScaleZ(Engine::Transform& t, float v);
  // Euler angles in degrees; the one-axis forms keep the other two angles of the current rotation.
  static void SetLocalRotation(Engine::Transform& t, float x, float y, float z);
  static void SetLocalRotationX(Engine::Transform& t, float v);
  static void SetLocalRotationY(Engine::Transform& t, float v);
  static void SetLocalRotationZ(Engine::Transform& t, float v);

  // Destroys every child (at the end of the frame, as every destruction).
  static void DestroyAllChildren(Engine::Transform& t);
  // Destroys every other child of the parent; nothing without a parent.
  static void DestroyAllSiblings(Engine::Transform& t);
  // Local position 0, rotation identity, scale 1.
  static void ResetTransform(Engine::Transform& t);

  // Descendants whose names contain a match of the regular expression (ECMAScript),
  // depth-first. A pattern that is not a valid expression matches nothing (logged).
  static TransformSearch FindRecursively(const Engine::Transform& t, const std::string& regexPattern) {
    return {t, regexPattern};
  }
};

}  // namespace Velmora
