// A list for the length of a call that keeps its room for the next one: a
// ScratchList takes a vector from a pool of this thread's spare lists and
// gives it back, emptied but with its capacity, when it goes out of scope.
// Code that a frame runs over and over (snapshots of a hierarchy's children
// or an object's components before calling hooks that may change them) can
// so keep its copies without a heap allocation each time; calls nested in
// each other get lists of their own.
#pragma once

#include <utility>
#include <vector>

namespace Velmora::Engine {

template <class T>
class ScratchList {
 public:
  ScratchList() : m_items(TakeSpare()) {}
  ~ScratchList() {
    m_items.clear();
    Spares().push_back(std::move(m_items));
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;

  std::vector<T>& operator*() { return m_items; }
  std::vector<T>* operator->() { return &m_items; }

 private:
  static std::vector<std::vector<T>>& Spares() {
    thread_local std::vector<std::vector<T>> spares;
    return spares;
  }
  static std::vector<T> TakeSpare() {
    auto& spares = Spares();
    if (spares.empty()) return {};
    std::vector<T> items = std::move(spares.back());
    spares.pop_back();
    return items;
  }

  std::vector<T> m_items;
};

}  // namespace Velmora::Engine
