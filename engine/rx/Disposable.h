// Disposables: the handle a subscription returns, a set of them disposed
// together, and ties to an object's lifetime (AddTo). Depends on engine/core.
//
// A Disposable is a copyable handle: every copy ends the same subscription,
// disposing twice does nothing, and dropping a handle does NOT unsubscribe
// (fire-and-forget subscriptions stay alive until their stream completes or
// they are disposed). A CompositeDisposable owns what it holds and disposes
// it when it is cleared, disposed or destroyed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Engine {

class GameObject;
class Component;
class CompositeDisposable;

class Disposable {
 public:
  // An empty handle: nothing to dispose, reads as disposed.
  Disposable() = default;
  explicit Disposable(std::function<void()> dispose);

  // Runs the dispose action once; later calls do nothing. Safe from inside a handler.
  void Dispose() const;
  bool IsDisposed() const;

  // Disposes when the object (or the component, alone or with its object) is
  // destroyed; at once if it already is. Returns this handle for chaining.
  Disposable& AddTo(GameObject& object);
  Disposable& AddTo(Component& component);
  Disposable& AddTo(CompositeDisposable& composite);

  // Runs `action` after the dispose action, when this handle is disposed.
  void OnDisposed(std::function<void()> action) const;

 private:
  struct State {
    std::function<void()> dispose;
    std::vector<std::function<void()>> after;
    bool disposed = false;
  };
  explicit Disposable(std::shared_ptr<State> state) : m_state(std::move(state)) {}
  template <class Target>
  Disposable& TieTo(Target& target);
  std::shared_ptr<State> m_state;
};

class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  ~CompositeDisposable();
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  CompositeDisposable(CompositeDisposable&& other) noexcept;
  CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;

  // Adds a subscription; after Dispose() it is disposed at once instead.
  void Add(Disposable disposable);
  // Disposes everything held and stays usable.
  void Clear();
  // Disposes everything held; later additions are disposed at once.
  void Dispose();
  bool IsDisposed() const { return m_disposed; }
  // Subscriptions held that have not been disposed yet.
  int Count() const;

 private:
  std::vector<Disposable> m_items;
  bool m_disposed = false;
};

}  // namespace Velmora::Engine
