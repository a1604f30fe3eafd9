// The value of a signal stream: it carries no data, only the moment.
#pragma once

namespace Velmora::Engine {

struct Unit {
  constexpr bool operator==(const Unit&) const = default;
};

}  // namespace Velmora::Engine
