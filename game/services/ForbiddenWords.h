// The filter for names the player types: a name is forbidden when any listed
// word occurs in it, whatever its letter case and with all its whitespace
// taken out. The list is the text resource "ForbiddenWords" (a file
// ForbiddenWords.txt): one or more words a line, separated by the ideographic
// comma "、"; empty lines and lines starting with "--" are skipped; the
// whitespace inside a word is ignored. It is read once, on first use.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Velmora {

class ForbiddenWords {
 public:
  static constexpr const char* ResourceFile = "ForbiddenWords.txt";

  // The listed words, whitespace taken out and letter case folded; empty until first use.
  static const std::set<std::string>& words();
  // Reads the list unless it has been read (a missing file is logged and leaves it empty).
  static void Load();
  static bool isForbidden(const std::string& word);
  // `nameWhileForbiden` for a forbidden name, else the name.
  static std::string CheckedName(const std::string& name, const std::string& nameWhileForbiden);

  // The words of a list's text, as Load reads them.
  static std::set<std::string> ParseList(std::string_view text);
  // Whether `word` contains any of `list` (entries as ParseList gives them).
  static bool Contains(const std::set<std::string>& list, std::string_view word);
  // `text` without whitespace, its letters in one case, for comparing.
  static std::string Fold(std::string_view text);
};

}  // namespace Velmora
