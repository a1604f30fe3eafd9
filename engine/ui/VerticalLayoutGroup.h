// Children one under another, top to bottom (see LayoutGroup).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Velmora::Engine {

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
  static void Describe(Fields<VerticalLayoutGroup>& f) { f.Inherit<LayoutGroup>(); }
};

}  // namespace Velmora::Engine
