// SHA-256 of bytes, as 64 lower-case hexadecimal digits (OpenSSL's digest): the one helper
// for every digest the game takes, the saved keys' file names and the state hash among them.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Engine {

std::string Sha256Hex(std::string_view bytes);

}  // namespace Velmora::Engine
