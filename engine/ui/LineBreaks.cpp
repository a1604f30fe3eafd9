#include "engine/ui/LineBreaks.h"

#include <linebreak.h>

#include <mutex>

namespace Velmora::Engine {

namespace {

bool IsEmojiModifier(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
// What joins the character before it into one picture: variation selectors, the keycap,
// tag characters (the flags of regions), skin tones, and the character after a joiner.
bool AttachesToPrevious(char32_t c) {
  return c == 0xFE0E || c == 0xFE0F || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F) || IsEmojiModifier(c);
}

void Initialise() {
  static std::once_flag initialised;
  std::call_once(initialised, [] { init_linebreak(); });
}

}  // namespace

bool NeverStartsALine(char32_t c) {
  if (c == 0x200D || AttachesToPrevious(c)) return true;
  if (IsRegionalIndicator(c) || c == 0xFFFF) return false;  // what the library cannot take
  Initialise();
  // After an ideograph a line may break before almost anything: where the rules still refuse,
  // the character keeps to whatever comes before it.
  const utf32_t pair[2] = {0x4E00, c};
  char found[2] = {};
  set_linebreaks_utf32(pair, 2, "zh", found);
  return found[0] == LINEBREAK_NOBREAK;
}

std::vector<LineBreak> FindLineBreaks(std::u32string_view text) {
  std::vector<LineBreak> breaks(text.size(), LineBreak::None);
  if (text.empty()) return breaks;
  Initialise();
  // This version of the library stops the program (a failed assertion) on the classes it
  // lists but has no rules for: regional indicators (the letters of flags) and U+FFFF. They
  // are given to it as an ideograph and the replacement character, and paired up below.
  std::vector<utf32_t> safe(text.begin(), text.end());
  for (utf32_t& c : safe) {
    if (IsRegionalIndicator(c)) c = 0x4E00;
    if (c == 0xFFFF) c = 0xFFFD;
  }
  std::vector<char> found(text.size());
  // "zh": the curly quotes open and close like brackets, as Chinese text uses them.
  set_linebreaks_utf32(safe.data(), safe.size(), "zh", found.data());
  for (size_t i = 0; i < text.size(); ++i) {
    if (found[i] == LINEBREAK_MUSTBREAK) breaks[i] = LineBreak::Must;
    if (found[i] == LINEBREAK_ALLOWBREAK) breaks[i] = LineBreak::Allow;
  }
  // The library predates emoji sequences: keep each one whole.
  int regionalRun = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const char32_t c = text[i];
    const char32_t next = text[i + 1];
    regionalRun = IsRegionalIndicator(c) ? regionalRun + 1 : 0;
    if (breaks[i] == LineBreak::Must) continue;
    if (c == 0x200D || next == 0x200D || AttachesToPrevious(next)) breaks[i] = LineBreak::None;
    // Regional indicators pair up into flags: no break inside a pair, a break between pairs.
    if (IsRegionalIndicator(c) && IsRegionalIndicator(next))
      breaks[i] = regionalRun % 2 == 1 ? LineBreak::None : LineBreak::Allow;
  }
  if (breaks.back() == LineBreak::None) breaks.back() = LineBreak::Allow;
  return breaks;
}

}  // namespace Velmora::Engine
