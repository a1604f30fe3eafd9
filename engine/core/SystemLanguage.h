// The languages a device can report, for localized text.
#pragma once

#include <array>

namespace Velmora::Engine {

// The values are implicit and run from 0 for Unknown to 18 for Indonesian, so a value cast to an
// integer is the index of its text in SystemLanguageNames: German is 5, and entry 5 is "German". A
// language added here needs its name at the same position there and a larger array size. The
// compiler does not notice two swapped names, and an array with more slots than names ends in null
// pointers. Inserting a language in the middle also shifts the number of every later one, which
// matters wherever the number itself is kept.
enum class SystemLanguage {
  Unknown,
  English,
  Japanese,
  ChineseSimplified,
  ChineseTraditional,
  German,
  French,
  Korean,
  Russian,
  Spanish,
  Portuguese,
  Italian,
  Dutch,
  Polish,
  Turkish,
  Arabic,
  Thai,
  Vietnamese,
  Indonesian,
};

// The names of the languages, in the order of the enumeration.
inline constexpr std::array<const char*, 19> SystemLanguageNames = {"Unknown",
                                                                    "English",
                                                                    "Japanese",
                                                                    "ChineseSimplified",
                                                                    "ChineseTraditional",
                                                                    "German",
                                                                    "French",
                                                                    "Korean",
                                                                    "Russian",
                                                                    "Spanish",
                                                                    "Portuguese",
                                                                    "Italian",
                                                                    "Dutch",
                                                                    "Polish",
                                                                    "Turkish",
                                                                    "Arabic",
                                                                    "Thai",
                                                                    "Vietnamese",
                                                                    "Indonesian"};

}  // namespace Velmora::Engine
