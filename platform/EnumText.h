// The name of an enum value from its EnumNames list (the names data files use).
#pragma once

#include <cstddef>

namespace Velmora::Engine {
template <class E>
struct EnumNames;
}

namespace Velmora::Platform {

template <class E>
const char* EnumText(E value) {
  const auto& names = Engine::EnumNames<E>::names;
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : "unknown";
}

}  // namespace Velmora::Platform
