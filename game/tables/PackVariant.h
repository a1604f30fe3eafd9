// A pack of table variants answers the variant chosen by a switch index,
// clamped to the pack (7 of two variants is the second, -1 the first). The
// answer shares ownership of the pack, so it stays valid on its own.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Velmora {

template <class Pack, class Master>
std::shared_ptr<const Master> ChooseVariant(const std::shared_ptr<const Pack>& pack,
                                            std::vector<Master> Pack::*variants, int index) {
  const auto& list = (*pack).*variants;
  if (list.empty()) {
    static const auto none = std::make_shared<const Master>();
    return none;
  }
  const int clamped = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  return {pack, &list[static_cast<size_t>(clamped)]};
}

}  // namespace Velmora
