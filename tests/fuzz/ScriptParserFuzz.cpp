// Any bytes as an automation script (hand-written or recorded): the parser
// gives either the script or one message saying what is wrong, never both,
// never neither, and never crashes.
#include <cstdint>
#include <string>

#include "app/automation/ScriptParser.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Velmora::Fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Velmora::App::ParsedScript parsed = Velmora::App::ParseScript(text);
  FUZZ_CHECK(parsed.script.has_value() != !parsed.error.empty());
  if (parsed.script) {
    int number = 0;
    for (const auto& step : parsed.script->steps) {
      FUZZ_CHECK(step.number == ++number);
      FUZZ_CHECK(step.step != nullptr);
      FUZZ_CHECK(!step.label.empty());
    }
  }
  return 0;
}
