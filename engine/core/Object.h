// Base of everything the scene owns (objects and components), and the weak
// handle `Ref<T>` through which objects refer to each other. A handle to a
// destroyed object reads as null; it never dangles.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Velmora::Engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // True once the object has really been destroyed (at the end of the frame
  // in which Destroy was called, or after its delay).
  bool IsDestroyed() const { return m_destroyed; }
  // True from the Destroy call until the destruction takes effect.
  bool IsDestroyPending() const { return m_destroyPending; }
  std::uint64_t InstanceId() const { return m_instanceId; }

 protected:
  friend class World;
  friend class GameObject;
  void MarkDestroyed() { m_destroyed = true; }
  void MarkDestroyPending() { m_destroyPending = true; }

 private:
  std::uint64_t m_instanceId = 0;
  bool m_destroyed = false;
  bool m_destroyPending = false;
};

class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A weak reference to an engine object or component.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                       // NOLINT: null converts implicitly, as a pointer does
  Ref(T* target) { Reset(target); }                            // NOLINT
  Ref(const std::shared_ptr<T>& target) : m_target(target) {}  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) {  // NOLINT
    Reset(other.Get());
  }

  void Reset(T* target = nullptr) {
    if (target == nullptr) {
      m_target.reset();
      return;
    }
    auto* object = static_cast<Object*>(const_cast<std::remove_const_t<T>*>(target));
    auto base = object->weak_from_this().lock();
    if (!base) throw std::logic_error("Ref to an object that the scene does not own");
    m_target = std::shared_ptr<T>(base, target);
  }

  // The target, or null when there is none or it has been destroyed.
  T* Get() const {
    auto locked = m_target.lock();
    if (!locked || static_cast<const Object*>(locked.get())->IsDestroyed()) return nullptr;
    return locked.get();
  }
  T* operator->() const {
    T* target = Get();
    if (target == nullptr) throw NullReferenceError("access through a null or destroyed reference");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  std::weak_ptr<T> m_target;
};

}  // namespace Velmora::Engine
