// Children side by side, left to right (see LayoutGroup).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Velmora::Engine {

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
  static void Describe(Fields<HorizontalLayoutGroup>& f) { f.Inherit<LayoutGroup>(); }
};

}  // namespace Velmora::Engine
