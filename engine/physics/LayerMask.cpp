/*
 * Reads a layer mask from data, either as a non-negative number taken as the bits themselves or as
 * a list of layer names.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Layers.h"

namespace Velmora::Engine {

void FieldCodec<LayerMask>::Read(const Json& json, LayerMask& out, ReadContext& ctx) {
  if (json.is_number_unsigned() || (json.is_number_integer() && json.get<long long>() >= 0)) {
    out.value = static_cast<std::uint32_t>(json.get<unsigned long long>());
    return;
  }
  if (!json.is_array()) return ctx.Error(std::string("expected a list of layer names, found ") + JsonTypeName(json));
  // Each known name sets the bit of its layer, so layers 0 and 3 give 9. Repeated names change
  // nothing, an empty list gives 0, and a bad entry adds no bit.
  std::uint32_t mask = 0;
  for (size_t i = 0; i < json.size(); ++i) {
    ctx.PushField("[" + std::to_string(i) + "]");
    if (!json[i].is_string()) {
      ctx.Error(std::string("expected a layer name, found ") + JsonTypeName(json[i]));
    } else {
      const int layer = Layers::NameToLayer(json[i].get<std::string>());
      if (layer < 0)
        ctx.Error("unknown layer \"" + json[i].get<std::string>() + "\"");
      else
        mask |= 1U << static_cast<unsigned>(layer);
    }
    ctx.PopField();
  }
  out.value = mask;
}

}  // namespace Velmora::Engine
