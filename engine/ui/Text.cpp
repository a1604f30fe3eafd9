/*
 * Measures a string through a cached TextLayout and splits its glyphs by font. Preferred height,
 * placed glyphs and the search for fallback fonts share the lines at the current width, while
 * preferred width uses an unwrapped layout. Glyphs keeps what the primary font draws, and
 * UpdateSubMeshes provides a child for each other font in use. Wrapping reads the rectangle's
 * present width, so results follow whatever layout last gave it.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextSubMesh.h"

namespace Velmora::Engine {

VELMORA_REGISTER_COMPONENT(Text, "Text");

void Text::Describe(Fields<Text>& f) {
  f.Inherit<Graphic>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("lineSpacing", &Text::lineSpacing);
}

std::optional<float> Text::WrapWidth() const {
  if (horizontalOverflow != HorizontalWrapMode::Wrap) return std::nullopt;
  return GetRectTransform().Size().x;
}

// Separate slots keep the unwrapped and wrapped measurements from evicting each other when both
// are asked for in turn. An entry is rebuilt when the text, style, width or font generation
// differs. The returned reference points into the slot, so a later rebuild of that slot replaces
// what it refers to. Alignment and vertical overflow are not compared because they only matter in
// Place.
const TextLayout& Text::Cached(std::optional<float> wrapWidth) const {
  auto& slot = m_cache[wrapWidth ? 1 : 0];
  const TextStyle style = Style();
  const int generation = FontLibrary::Instance().Generation();
  if (!slot || slot->text != text || slot->style.font != style.font || slot->style.fontSize != style.fontSize ||
      slot->style.lineSpacing != style.lineSpacing || slot->wrapWidth != wrapWidth || slot->generation != generation) {
    slot = CacheEntry{text, style, wrapWidth, generation, TextLayout::Build(text, style, wrapWidth)};
  }
  return slot->layout;
}

const TextLayout& Text::Layout() const { return Cached(WrapWidth()); }

const Font& Text::PrimaryFont() const { return FontLibrary::Instance().Primary(font); }

float Text::PreferredWidth() const { return Cached(std::nullopt).Width(); }

float Text::PreferredHeight() const { return Layout().Height(); }

void Text::HashLayoutInputs(LayoutHash& hash) const {
  // What the measured lines are made of (Cached), and the fonts' generation.
  hash.Add(std::string_view(text))
      .Add(std::string_view(font))
      .Add(fontSize)
      .Add(lineSpacing)
      .Add(horizontalOverflow == HorizontalWrapMode::Wrap)
      .Add(FontLibrary::Instance().Generation());
}

std::vector<PlacedGlyph> Text::AllGlyphs() const {
  return Layout().Place(GetRectTransform().GetRect(), alignment, verticalOverflow == VerticalWrapMode::Truncate);
}

std::vector<PlacedGlyph> Text::Glyphs() const {
  auto glyphs = AllGlyphs();
  const Font* primary = &PrimaryFont();
  std::erase_if(glyphs, [primary](const PlacedGlyph& g) { return g.font != primary; });
  return glyphs;
}

TextSubMesh* Text::SubMeshFor(const Font& fallback) const {
  for (Transform* child : GetTransform().Children()) {
    GameObject& object = child->GetGameObject();
    // A child about to be destroyed does not count, so UpdateSubMeshes makes a new one in its
    // place.
    if (object.IsDestroyPending()) continue;
    if (auto* sub = object.GetComponent<TextSubMesh>(); sub != nullptr && sub->font == fallback.Name()) return sub;
  }
  return nullptr;
}

void Text::UpdateSubMeshes() {
  // The list keeps its room from text to text (nothing below comes back here).
  thread_local std::vector<const Font*> fallbacks;
  // The list outlives the call, so fonts from the previous text must be cleared first.
  fallbacks.clear();
  const Font* primary = &PrimaryFont();
  // This goes through the lines before any cut at the rectangle's height, so a font used only on a
  // hidden line also gets its child.
  for (const TextLine& line : Layout().Lines())
    for (const LineGlyph& g : line.glyphs)
      if (g.font != primary && std::find(fallbacks.begin(), fallbacks.end(), g.font) == fallbacks.end())
        fallbacks.push_back(g.font);
  for (const Font* fallback : fallbacks) {
    if (SubMeshFor(*fallback) != nullptr) continue;
    GameObject* child = GetWorld().CreateGameObject("TextSubMesh (" + fallback->Name() + ")", &GetTransform());
    child->SetLayer(GetGameObject().Layer());
    RectTransform::Of(*child);
    child->AddComponent<TextSubMesh>()->font = fallback->Name();
  }
  const RectTransform& own = GetRectTransform();
  // Covers the children made just now and those from earlier texts, even if the present text no
  // longer needs their font.
  for (Transform* child : GetTransform().Children()) {
    auto* sub = child->GetGameObject().GetComponent<TextSubMesh>();
    if (sub == nullptr) continue;
    // Same rectangle, same space: the glyph positions carry over unchanged.
    RectTransform& rect = sub->GetRectTransform();
    rect.anchorMin = {0.0F, 0.0F};
    rect.anchorMax = {1.0F, 1.0F};
    // With anchors at the parent's corners, zero sizeDelta means exactly the parent's size: a 300
    // by 80 label gives a 300 by 80 child.
    rect.sizeDelta = {0.0F, 0.0F};
    rect.pivot = own.pivot;
    // The position, rotation and scale are written only when they differ, so an unchanged child's
    // Transform is left alone.
    if (rect.AnchoredPosition() != Vector2{0.0F, 0.0F}) rect.SetAnchoredPosition({0.0F, 0.0F});
    Transform& t = child->GetTransform();
    if (t.LocalRotation() != QuaternionIdentity()) t.SetLocalRotation(QuaternionIdentity());
    if (t.LocalScale() != Vectors::One) t.SetLocalScale(Vectors::One);
    // Colour and tint are copied, not shared, so a change on the label reaches fallback glyphs at
    // the next call.
    sub->color = color;
    sub->SetStateTint(StateTint());
  }
}

}  // namespace Velmora::Engine
