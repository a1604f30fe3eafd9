// Any bytes as the word list and as a name the player types. Reading the list
// gives words without whitespace that folding leaves as they are; every word
// of a list is found in any name that contains it, wherever it stands and
// whatever surrounds it; folding twice is folding once; and checking a name
// against the shipped list never crashes.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "game/services/ForbiddenWords.h"
#include "tests/fuzz/FuzzSupport.h"

using Velmora::ForbiddenWords;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Velmora::Fuzz::QuietLog();
  Velmora::Engine::AssetDatabase::Initialize({Velmora::Engine::AssetDatabase::DefaultRoot()});
  ForbiddenWords::Load();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string folded = ForbiddenWords::Fold(text);
  FUZZ_CHECK(ForbiddenWords::Fold(folded) == folded);

  // The text as a name: against the shipped list, and folded or not it is the same name.
  const bool forbidden = ForbiddenWords::isForbidden(std::string(text));
  FUZZ_CHECK(ForbiddenWords::Contains(ForbiddenWords::words(), folded) == forbidden);

  // The text as a list: its words stand in a name made of the text's own halves around them.
  const auto list = ForbiddenWords::ParseList(text);
  const std::string_view head = text.substr(0, size / 2);
  const std::string_view tail = text.substr(size / 2);
  for (const std::string& word : list) {
    FUZZ_CHECK(!word.empty());
    FUZZ_CHECK(ForbiddenWords::Fold(word) == word);
    FUZZ_CHECK(ForbiddenWords::Contains(list, word));
    FUZZ_CHECK(ForbiddenWords::Contains(list, std::string(head) + word + std::string(tail)));
  }
  return 0;
}
