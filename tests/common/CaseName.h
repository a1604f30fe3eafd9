// Readable, stable names for the cases of a parameterised test, made from a text of the case
// (its expected message, its kind): the words as CamelCase, letters and digits only, then the
// case's index so that two similar texts never share a name. "script is not valid JSON" as
// case 0 is ScriptIsNotValidJSON_0.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace Velmora::Tests {

inline std::string CaseName(std::string_view text, std::size_t index, std::size_t maxWords = 8) {
  std::string name;
  std::size_t words = 0;
  bool startOfWord = true;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) == 0) {
      startOfWord = true;
      continue;
    }
    if (startOfWord && ++words > maxWords) break;
    name += startOfWord ? static_cast<char>(std::toupper(byte)) : c;
    startOfWord = false;
  }
  return name + "_" + std::to_string(index);
}

}  // namespace Velmora::Tests
