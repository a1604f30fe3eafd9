/*
 * Holds text readers in registration order and answers a query with the first text that one of
 * them finds.
 */
#include "app/automation/TextReaders.h"

#include <utility>
#include <vector>

namespace Velmora::App {

namespace {
std::vector<std::pair<std::string, TextReaders::Reader>>& Readers() {
  static std::vector<std::pair<std::string, TextReaders::Reader>> readers;
  return readers;
}
}  // namespace

bool TextReaders::Register(std::string name, Reader reader) {
  Readers().emplace_back(std::move(name), std::move(reader));
  return true;
}

std::optional<std::string> TextReaders::Read(const Engine::GameObject& object) {
  // An empty string counts as found and ends the search; only nullopt passes on to the next
  // reader.
  for (const auto& [name, reader] : Readers())
    if (auto text = reader(object)) return text;
  return std::nullopt;
}

bool TextReaders::Any() { return !Readers().empty(); }

}  // namespace Velmora::App
