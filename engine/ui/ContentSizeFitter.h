// Sizes its own rectangle to what the layout elements on the object ask for,
// axis by axis: Unconstrained leaves that axis alone, MinSize and
// PreferredSize set it to the min or preferred size. A text with a
// preferred-size fitter on both axes grows with its string; switching the
// horizontal axis to Unconstrained keeps the width as it is and lets the
// vertical fit wrap the text to it.
#pragma once

#include <array>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Velmora::Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Behaviour, public ILayoutController {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  static void Describe(Fields<ContentSizeFitter>& f) {
    f.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
  }

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  bool IsSelfController() const override { return true; }
  void HashLayoutInputs(LayoutHash& hash) const override;
};

}  // namespace Velmora::Engine

template <>
struct Velmora::Engine::EnumNames<Velmora::Engine::FitMode> {
  static constexpr std::array names{"Unconstrained", "MinSize", "PreferredSize"};
};
