// Tweens of UI values, over the tweening library's getter/setter tweens:
// alphas (an image's or a text's colour, a 3D text's colour, a canvas group), colours, an
// image's fill, a slider's value and a rectangle's anchored position. Each
// tween has its component as target: Tweens::Kill finds it, and it ends
// quietly when the component is destroyed.
#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"

namespace Velmora::Engine::Tweens {

Tween Fade(Graphic& graphic, float to, float seconds);
Tween Fade(CanvasGroup& group, float to, float seconds);
// The alpha of a text placed in the 3D world (a keypad's display blinking).
Tween Fade(TextMesh& text, float to, float seconds);
Tween ColorTo(Graphic& graphic, const Color& to, float seconds);
Tween FillAmount(Image& image, float to, float seconds);
Tween Value(Slider& slider, float to, float seconds);
Tween AnchorPos(RectTransform& rect, Vector2 to, float seconds);

}  // namespace Velmora::Engine::Tweens
