// UTF-8 to code points for text layout. Bytes that do not form a valid
// sequence become U+FFFD, one per bad byte, so a broken string still lays out.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Velmora::Engine
