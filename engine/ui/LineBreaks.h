// Where a line of text may break, by the Unicode line breaking rules (libunibreak): between
// any two Chinese characters but never before Chinese closing punctuation (，。！？、）」…) nor
// after an opening bracket or quote (（「“), at spaces and after hyphens in Latin text, and
// never inside an emoji sequence (a skin tone, a joined family or couple, a flag, a keycap).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

enum class LineBreak : std::uint8_t {
  None,   // the next character stays on this line
  Allow,  // a line may end after this character
  Must,   // a line ends after this character (a newline)
};

// One entry a character: the break after it. The last entry is Must or Allow (the text's end).
std::vector<LineBreak> FindLineBreaks(std::u32string_view text);

// Whether the rules keep `c` on the line of whatever comes before it, even of an ideograph:
// closing punctuation (，。！？、）」…), the joiners and marks of emoji sequences.
bool NeverStartsALine(char32_t c);

}  // namespace Velmora::Engine
