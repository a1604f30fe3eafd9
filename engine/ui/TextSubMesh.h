// The glyphs of one fallback font of its parent Text, drawn by this child
// object (the parent draws its own font's glyphs). The parent makes it, keeps
// its rectangle equal to its own and its colour in step with its own; a
// Mask added here clips to these glyphs. It takes no pointer hits.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Velmora::Engine {

class Text;

class TextSubMesh final : public Graphic {
 public:
  TextSubMesh() { raycastTarget = false; }

  std::string font;  // the fallback font's name

  static void Describe(Fields<TextSubMesh>& f) { f.Inherit<Graphic>().Field("font", &TextSubMesh::font); }

  // The parent's glyphs in this font, in this rectangle's space (the parent's).
  std::vector<PlacedGlyph> Glyphs() const;
  Text* ParentText() const;
};

}  // namespace Velmora::Engine
