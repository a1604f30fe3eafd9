// Listeners of a UI event (a click, a new slider value), called in the order
// they were added. A listener may add or remove listeners while it runs; a
// removed one is not called again, an added one from the next event on.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Velmora::Engine {

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  int Add(Callback callback) {
    m_entries.push_back({m_nextId, std::make_shared<Callback>(std::move(callback))});
    return m_nextId++;
  }
  void Remove(int id) {
    std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { m_entries.clear(); }
  bool Empty() const { return m_entries.empty(); }

  void Invoke(Args... args) {
    const auto snapshot = m_entries;
    for (const Entry& e : snapshot) {
      const bool stillThere =
          std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& x) { return x.id == e.id; });
      if (stillThere) (*e.callback)(args...);
    }
  }

 private:
  struct Entry {
    int id = 0;
    std::shared_ptr<Callback> callback;
  };
  std::vector<Entry> m_entries;
  int m_nextId = 1;
};

}  // namespace Velmora::Engine
