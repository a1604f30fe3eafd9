/*
 * Matches typed names against a word list by bringing both to the same folded form and then
 * searching for substrings. ParseList folds the words while reading them, Contains folds the name,
 * and both use FoldLetter and IsWhiteSpace, so a change to either function affects both sides
 * alike. The parsed set is shared and filled by Load, which isForbidden calls before each search.
 * A validation check parses the same file and reports it when it is missing or yields no word.
 */
#include "game/services/ForbiddenWords.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Validation.h"
#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace Velmora {

namespace {

constexpr char32_t kIdeographicComma = 0x3001;

std::set<std::string>& Words() {
  static std::set<std::string> words;
  return words;
}

// The characters the game counts as whitespace (those of Unicode's White_Space
// property, the ideographic space included).
bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// One letter case for the alphabets a name is likely to use: Latin (with
// Latin-1 and Latin Extended-A), Greek, Cyrillic and full-width Latin.
char32_t FoldLetter(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  // 0xD7 is the multiplication sign, which sits among the capitals but has no small form.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // The small form of this capital lies back in Latin-1, so no fixed offset fits.
  if (c == 0x178) return 0xFF;
  // The excluded characters have no partner next to them. For the rest the small letter follows
  // its capital: 0x100 is even and becomes 0x101, while 0x139 lies in the odd stretch and becomes
  // 0x13A.
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    // Pairs of capital and small letters; the capital is even up to U+0137 and from U+014A to U+0177.
    const bool capitalEven = c <= 0x137 || (c >= 0x14A && c <= 0x177);
    const bool isCapital = capitalEven ? c % 2 == 0 : c % 2 == 1;
    return isCapital ? c + 1 : c;
  }
  // 0x3A2 is an unassigned gap in the Greek capitals.
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;
  return c;
}

void AddWords(std::string_view line, std::set<std::string>& words) {
  std::u32string piece;
  // Empty pieces are dropped, since an empty entry would be found in every name. A line "A b、、C"
  // gives "ab" and "c".
  const auto flush = [&] {
    if (!piece.empty()) words.insert(Engine::EncodeUtf8(piece));
    piece.clear();
  };
  for (char32_t c : Engine::DecodeUtf8(line)) {
    if (c == kIdeographicComma) {
      flush();
    } else if (!IsWhiteSpace(c)) {
      piece.push_back(FoldLetter(c));
    }
  }
  // The last word of a line has no comma after it. A carriage return before the line break counts
  // as whitespace and is gone by now.
  flush();
}

void CheckList(Engine::LoadReport& report) {
  const auto text = Engine::AssetDatabase::ReadText(ForbiddenWords::ResourceFile);
  if (!text) {
    report.Add({ForbiddenWords::ResourceFile, "", "ForbiddenWords", "", "is missing: every name would pass"});
    return;
  }
  if (ForbiddenWords::ParseList(*text).empty())
    report.Add({ForbiddenWords::ResourceFile, "", "ForbiddenWords", "", "lists no word"});
}

}  // namespace

VELMORA_REGISTER_VALIDATION("forbidden words", CheckList)

std::string ForbiddenWords::Fold(std::string_view text) {
  std::u32string folded;
  for (char32_t c : Engine::DecodeUtf8(text))
    if (!IsWhiteSpace(c)) folded.push_back(FoldLetter(c));
  return Engine::EncodeUtf8(folded);
}

std::set<std::string> ForbiddenWords::ParseList(std::string_view text) {
  std::set<std::string> words;
  // A byte-order mark is not part of the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a line break leaves an empty view, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.starts_with("--")) continue;
    AddWords(line, words);
  }
  return words;
}

bool ForbiddenWords::Contains(const std::set<std::string>& list, std::string_view word) {
  // Only the name is folded here, so the entries must be folded already. With the entry "ab", the
  // name "xA By" becomes "xaby" and matches.
  const std::string folded = Fold(word);
  if (folded.empty()) return false;
  for (const std::string& entry : list)
    if (folded.find(entry) != std::string::npos) return true;
  return false;
}

const std::set<std::string>& ForbiddenWords::words() { return Words(); }

void ForbiddenWords::Load() {
  // A non-empty set is the mark that the list has been read.
  if (!Words().empty()) return;
  const auto text = Engine::AssetDatabase::ReadText(ResourceFile);
  if (!text) {
    Engine::Log::Error("the word list '{}' is missing: no name is refused", ResourceFile);
    return;
  }
  Words() = ParseList(*text);
}

bool ForbiddenWords::isForbidden(const std::string& word) {
  Load();
  return Contains(Words(), word);
}

std::string ForbiddenWords::CheckedName(const std::string& name, const std::string& nameWhileForbiden) {
  return isForbidden(name) ? nameWhileForbiden : name;
}

}  // namespace Velmora
