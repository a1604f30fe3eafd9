// Labels of the desktop ads take their wording from prefab data ("{0} 秒后获得奖励");
// a broken format shows the value alone rather than failing.
#pragma once

#include <fmt/format.h>

#include <string>

namespace Velmora::Platform {

template <class V>
std::string FormatLabel(const std::string& format, const V& value) {
  try {
    return fmt::format(fmt::runtime(format), value);
  } catch (const fmt::format_error&) {
    return fmt::format("{}", value);
  }
}

}  // namespace Velmora::Platform
