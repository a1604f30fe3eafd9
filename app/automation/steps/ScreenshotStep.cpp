// {"do": "screenshot", "file": "shot.png"}: renders the world as it stands
// between two frames, at the screen's size, and writes it as a PNG; in a
// window run through its context, headless through a hidden one.
#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"
#include "engine/render/gl/RenderDevice.h"

namespace Velmora::App {

namespace {

class ScreenshotStep final : public Step {
 public:
  explicit ScreenshotStep(std::string file) : m_file(std::move(file)) {}
  StepResult Begin(ScriptContext& context) override {
    if (Engine::Gl::SaveScreenshot(context.GetWorld(), m_file)) return StepResult::Passed();
    return StepResult::Failed("a screenshot written to '" + m_file + "'",
                              "none (no graphics device, or the file cannot be written; see the log)");
  }

 private:
  std::string m_file;
};

std::unique_ptr<Step> ReadScreenshot(StepReader& reader) {
  std::string file = reader.String("file");
  if (file.empty()) reader.Fail("file", "must be a file name");
  return std::make_unique<ScreenshotStep>(std::move(file));
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_ACTION("screenshot", Velmora::App::ReadScreenshot)
