// The two ways a service behaviour answers for "the" instance of its type:
// KeptInstance, the first one, kept across scene loads, a later copy removing
// its own object; LatestInstance, whichever woke last.
#pragma once

#include "engine/core/GameObject.h"

namespace Velmora {

template <class T>
class KeptInstance {
 public:
  static T* Get() { return Slot().Get(); }
  // Called from Awake: true when `self` is (now) the kept one, which survives
  // scene loads; false when another is kept and `self`'s object goes.
  static bool Claim(T& self) {
    if (T* kept = Get(); kept != nullptr && kept != &self) {
      Engine::Destroy(&self.GetGameObject());
      return false;
    }
    Slot().Reset(&self);
    Engine::DontDestroyOnLoad(&self.GetGameObject());
    return true;
  }

 private:
  static Engine::Ref<T>& Slot() {
    static Engine::Ref<T> slot;
    return slot;
  }
};

template <class T>
class LatestInstance {
 public:
  static T* Get() { return Slot().Get(); }
  static void Set(T& self) { Slot().Reset(&self); }

 private:
  static Engine::Ref<T>& Slot() {
    static Engine::Ref<T> slot;
    return slot;
  }
};

}  // namespace Velmora
