// Panels the debug overlay (F1 in a window) shows under its frame figures.
// A panel is a list of entries described as data (a toggle, a number, a
// choice, a button, a line of text), so the game declares its debug options
// without knowing how the overlay draws them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Velmora::Engine {

struct DebugEntry {
  enum class Kind { Text, Toggle, Integer, Number, Choice, Button };
  Kind kind = Kind::Text;
  std::string label;
  // Text: the line; read every frame.
  std::function<std::string()> text;
  // Toggle.
  std::function<bool()> getBool;
  std::function<void(bool)> setBool;
  // Integer and Choice (the index into `choices`).
  std::function<int()> getInt;
  std::function<void(int)> setInt;
  // Number.
  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  float minimum = 0.0F;
  float maximum = 1.0F;
  std::vector<std::string> choices;
  // Button.
  std::function<void()> press;
};

struct DebugPanel {
  std::string title;
  std::vector<DebugEntry> entries;
};

class DebugPanels {
 public:
  // Adds or replaces the panel of that title; returns an id for Remove.
  static int Add(DebugPanel panel);
  static void Remove(int id);
  static std::vector<DebugPanel> All();
};

}  // namespace Velmora::Engine
