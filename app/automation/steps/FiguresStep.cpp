// {"do": "figures", "frames": 60}: the debug overlay's figures, measured over
// the next frames and printed: the CPU time of a frame on this thread
// (median and most; in a window its drawing included, headless not) and the
// most draw calls and meshes of a frame. Headless, each frame is drawn
// through a hidden context at the screen's size to count its calls; in a
// window the window's own drawing is counted and the overlay (F1) is shown.
// The figures also go to the event log as a "figures" record.
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "app/automation/ScriptContext.h"
#include "app/automation/StepRegistry.h"
#include "engine/core/EventLog.h"
#include "engine/core/Screen.h"
#include "engine/render/gl/DebugOverlay.h"
#include "engine/render/gl/RenderDevice.h"

namespace Velmora::App {

namespace {

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class FiguresStep final : public Step {
 public:
  explicit FiguresStep(int frames) : m_frames(frames) {}

  StepResult Begin(ScriptContext& /*context*/) override {
    Engine::Gl::DebugOverlay::RequestFigures();
    m_last = ThreadCpuMilliseconds();
    return StepResult::Running();
  }

  StepResult Advance(ScriptContext& context) override {
    m_frameMilliseconds.push_back(ThreadCpuMilliseconds() - m_last);
    Engine::Gl::RenderDevice* device = Engine::Gl::RenderDevice::Acquire();
    if (device == nullptr) return StepResult::Failed("a graphics device to count draw calls", "none (see the log)");
    // A window has drawn the frame before; headless it is drawn here, left out of the frame's time.
    if (device->Window().IsHidden())
      device->RenderPixels(context.GetWorld(), Engine::Screen::Width(), Engine::Screen::Height());
    const auto& stats = device->Renderer().LastStats();
    m_drawCalls = std::max(m_drawCalls, stats.drawCalls);
    m_meshes = std::max(m_meshes, stats.meshesDrawn);
    m_last = ThreadCpuMilliseconds();
    if (static_cast<int>(m_frameMilliseconds.size()) < m_frames) return StepResult::Running();
    Report(context);
    return StepResult::Passed();
  }

 private:
  void Report(ScriptContext& context) {
    auto sorted = m_frameMilliseconds;
    std::ranges::sort(sorted);
    const double median = sorted[sorted.size() / 2];
    const double most = sorted.back();
    context.Out() << fmt::format(
                         "figures over {} frames: frame {:.3f} ms median, {:.3f} ms most; {} draw calls most "
                         "({} meshes)\n",
                         sorted.size(), median, most, m_drawCalls, m_meshes)
                  << std::flush;
    Engine::EventLog::Record("figures", {{"frames", sorted.size()},
                                         {"frameMsMedian", median},
                                         {"frameMsMost", most},
                                         {"drawCalls", m_drawCalls},
                                         {"meshes", m_meshes}});
  }

  int m_frames;
  double m_last = 0.0;
  std::vector<double> m_frameMilliseconds;
  int m_drawCalls = 0;
  int m_meshes = 0;
};

std::unique_ptr<Step> ReadFigures(StepReader& reader) {
  const auto frames = reader.OptionalInteger("frames", 1, 100000);
  return std::make_unique<FiguresStep>(static_cast<int>(frames.value_or(60)));
}

}  // namespace

}  // namespace Velmora::App

VELMORA_REGISTER_SCRIPT_ACTION("figures", Velmora::App::ReadFigures)
