/*
 * Translates between key codes and the names used in scripts, in both directions, from one
 * constant table. All three functions walk that table through ForEachName, so a key added there
 * can at once be read, written and listed. "Back" is the exception: it is not in the table and is
 * handled by hand as an extra name for Escape.
 */
#include "app/automation/KeyNames.h"

#include <array>
#include <utility>

namespace Velmora::App {

using Engine::KeyCode;

namespace {

// In the order of KeyCode, without None.
constexpr auto kNames = std::to_array<std::pair<KeyCode, const char*>>({
    {KeyCode::Escape, "Escape"}, {KeyCode::Return, "Return"},
    {KeyCode::Space, "Space"},   {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},       {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},         {KeyCode::F3, "F3"},
    {KeyCode::Up, "Up"},         {KeyCode::Down, "Down"},
    {KeyCode::Left, "Left"},     {KeyCode::Right, "Right"},
    {KeyCode::Alpha0, "Alpha0"}, {KeyCode::Alpha1, "Alpha1"},
    {KeyCode::Alpha2, "Alpha2"}, {KeyCode::Alpha3, "Alpha3"},
    {KeyCode::Alpha4, "Alpha4"}, {KeyCode::Alpha5, "Alpha5"},
    {KeyCode::Alpha6, "Alpha6"}, {KeyCode::Alpha7, "Alpha7"},
    {KeyCode::Alpha8, "Alpha8"}, {KeyCode::Alpha9, "Alpha9"},
    {KeyCode::A, "A"},           {KeyCode::B, "B"},
    {KeyCode::C, "C"},           {KeyCode::D, "D"},
    {KeyCode::E, "E"},           {KeyCode::F, "F"},
    {KeyCode::G, "G"},           {KeyCode::H, "H"},
    {KeyCode::I, "I"},           {KeyCode::J, "J"},
    {KeyCode::K, "K"},           {KeyCode::L, "L"},
    {KeyCode::M, "M"},           {KeyCode::N, "N"},
    {KeyCode::O, "O"},           {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},           {KeyCode::R, "R"},
    {KeyCode::S, "S"},           {KeyCode::T, "T"},
    {KeyCode::U, "U"},           {KeyCode::V, "V"},
    {KeyCode::W, "W"},           {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},           {KeyCode::Z, "Z"},
});

// Visits the whole table in order, with no early exit.
template <class F>
void ForEachName(F&& f) {
  for (const auto& [key, name] : kNames) f(key, name);
}

}  // namespace

// The match is exact and case-sensitive, so "escape" or an empty name gives nullopt.
std::optional<KeyCode> KeyFromName(std::string_view name) {
  if (name == "Back") return KeyCode::Escape;
  std::optional<KeyCode> found;
  ForEachName([&](KeyCode key, const char* keyName) {
    if (name == keyName) found = key;
  });
  return found;
}

// Escape comes out as "Escape", never "Back". A key outside the table gives "None", which
// KeyFromName does not accept.
std::string KeyName(KeyCode key) {
  std::string found = "None";
  ForEachName([&](KeyCode k, const char* keyName) {
    if (k == key) found = keyName;
  });
  return found;
}

std::string KeyNameList() {
  std::string list = "Back";
  ForEachName([&](KeyCode, const char* keyName) { list += std::string(", ") + keyName; });
  return list;
}

}  // namespace Velmora::App
