/*
 * Ends subscriptions once, through state shared by every copy of a handle. Dispose empties that
 * state, then runs the dispose action, followed by the OnDisposed actions in the order they were
 * added. TieTo uses both ends: a destroy listener on the target disposes the handle, and an
 * OnDisposed action removes that listener. CompositeDisposable passes clearing, disposal and
 * destruction on to the handles it holds.
 */
#include "engine/rx/Disposable.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Velmora::Engine {

Disposable::Disposable(std::function<void()> dispose) : m_state(std::make_shared<State>()) {
  m_state->dispose = std::move(dispose);
}

void Disposable::Dispose() const {
  if (!m_state || m_state->disposed) return;
  // Keep the state alive: the action may drop the last other reference to it.
  const std::shared_ptr<State> state = m_state;
  // Marked before any action runs, so a nested Dispose returns at once and a nested OnDisposed
  // runs its action immediately.
  state->disposed = true;
  auto action = std::move(state->dispose);
  state->dispose = nullptr;
  auto after = std::move(state->after);
  state->after.clear();
  if (action) action();
  for (auto& a : after) a();
}

bool Disposable::IsDisposed() const { return !m_state || m_state->disposed; }

void Disposable::OnDisposed(std::function<void()> action) const {
  if (!action) return;
  // Covers the empty handle too, which has no state to store the action in.
  if (IsDisposed()) {
    action();
    return;
  }
  m_state->after.push_back(std::move(action));
}

template <class Target>
Disposable& Disposable::TieTo(Target& target) {
  if (IsDisposed()) return *this;
  if (target.IsDestroyed()) {
    Dispose();
    return *this;
  }
  // Weak, so the listener on the target does not keep the state and its captures alive.
  std::weak_ptr<State> weak = m_state;
  const int id = target.AddDestroyListener([weak] {
    if (auto state = weak.lock()) Disposable(state).Dispose();
  });
  // A subscription that ends first takes its listener off the target.
  Ref<Target> ref(&target);
  OnDisposed([ref, id] {
    if (Target* t = ref.Get()) t->RemoveDestroyListener(id);
  });
  return *this;
}

Disposable& Disposable::AddTo(GameObject& object) { return TieTo(object); }
Disposable& Disposable::AddTo(Component& component) { return TieTo(component); }

Disposable& Disposable::AddTo(CompositeDisposable& composite) {
  composite.Add(*this);
  return *this;
}

// ---------------------------------------------------------------- composite

CompositeDisposable::~CompositeDisposable() { Dispose(); }

CompositeDisposable::CompositeDisposable(CompositeDisposable&& other) noexcept
    : m_items(std::move(other.m_items)), m_disposed(other.m_disposed) {
  other.m_items.clear();
}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept {
  if (this != &other) {
    Clear();
    m_items = std::move(other.m_items);
    // The flag moves too: a disposed set accepts subscriptions again after a live one is moved in.
    m_disposed = other.m_disposed;
    other.m_items.clear();
  }
  return *this;
}

void CompositeDisposable::Add(Disposable disposable) {
  if (m_disposed) {
    disposable.Dispose();
    return;
  }
  // Drop handles of subscriptions that have ended, so a long-lived set stays small.
  std::erase_if(m_items, [](const Disposable& d) { return d.IsDisposed(); });
  m_items.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
  // Disposing may add to or clear this set again: work on a detached list.
  auto items = std::move(m_items);
  // Anything added during the loop lands in this emptied list and stays held, unless Dispose set
  // the flag first.
  m_items.clear();
  for (const auto& d : items) d.Dispose();
}

void CompositeDisposable::Dispose() {
  m_disposed = true;
  Clear();
}

int CompositeDisposable::Count() const {
  return static_cast<int>(
      std::count_if(m_items.begin(), m_items.end(), [](const Disposable& d) { return !d.IsDisposed(); }));
}

}  // namespace Velmora::Engine
