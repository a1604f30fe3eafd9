// SHA-256 of bytes, as 64 lower-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::App {

std::string Sha256Hex(std::string_view bytes);

}  // namespace Velmora::App
