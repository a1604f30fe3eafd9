// {"do": "dump"} prints the object tree; {"do": "dump", "file": "tree.json"}
// writes it as JSON (names, active flags, positions, components, texts).
#include <fmt/format.h>

#include <fstream>

#include "app/automation/ObjectTreeDump.h"
#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"

namespace Velmora::App {

namespace {

// An empty m_file means the tree goes to the script's output as text, and any other value is the
// file that gets the JSON.
class DumpStep final : public Step {
 public:
  explicit DumpStep(std::string file) : m_file(std::move(file)) {}
  StepResult Begin(ScriptContext& context) override {
    if (m_file.empty()) {
      context.Out() << DumpObjectTreeText(context.GetWorld()) << std::flush;
      return StepResult::Passed();
    }
    std::ofstream file(m_file, std::ios::binary | std::ios::trunc);
    // The replace handler turns invalid UTF-8 in a name or text into a replacement character,
    // where the default handler would throw and lose the dump.
    file << DumpObjectTree(context.GetWorld()).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
         << "\n";
    // Closing first flushes what is still buffered, so the test below also catches an error in the
    // last write, as well as a failed open.
    file.close();
    if (!file)
      return StepResult::Failed("the object tree written to '" + m_file + "'", "the file could not be written");
    return StepResult::Passed();
  }

 private:
  std::string m_file;
};

std::unique_ptr<Step> ReadDump(StepReader& reader) {
  std::string file = reader.OptionalString("file").value_or("");
  // value_or makes a missing file and an empty one look alike, so Has is asked to tell them apart.
  if (reader.Has("file") && file.empty()) reader.Fail("file", "must be a file name (leave it out to print the tree)");
  return std::make_unique<DumpStep>(std::move(file));
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_ACTION("dump", Velmora::App::ReadDump)
