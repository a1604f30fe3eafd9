/*
 * Filters the direct parent Text's placed glyphs down to one font, matched by name. They are
 * recomputed from the parent on each call, so nothing here can go stale.
 */
#include "engine/ui/TextSubMesh.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(TextSubMesh, "TextSubMesh");

Text* TextSubMesh::ParentText() const {
  const Transform* parent = GetTransform().Parent();
  return parent != nullptr ? parent->GetGameObject().GetComponent<Text>() : nullptr;
}

std::vector<PlacedGlyph> TextSubMesh::Glyphs() const {
  const Text* text = ParentText();
  // Without a parent Text there is nothing to draw.
  if (text == nullptr) return {};
  auto glyphs = text->AllGlyphs();
  std::erase_if(glyphs, [this](const PlacedGlyph& g) { return g.font->Name() != font; });
  return glyphs;
}

}  // namespace Velmora::Engine
