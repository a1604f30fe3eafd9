/*
 * Runs a Dear ImGui layer over the game, in one ImGui context made with the overlay and destroyed
 * with it. Window events go in through ProcessEvent, and Draw then builds and renders one ImGui
 * frame while either panel is shown. Two visibility flags decide both what is drawn and whether
 * input can be withheld from the game. Panel entries and options are read through their callbacks
 * whenever they are drawn, and edits go straight back through them, so their values are not stored
 * here.
 */
#include "engine/render/gl/DebugOverlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <atomic>

#include "engine/core/DebugOptionsRegistry.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DebugPanels.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderView.h"
#include "engine/render/gl/GraphicsWindow.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"

namespace Velmora::Engine::Gl {

DebugOverlay::DebugOverlay(GraphicsWindow& window) : m_window(window) {
  IMGUI_CHECKVERSION();
  // The context has to exist before its settings are touched and before the two backends attach to
  // it.
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini next to the game
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window.Sdl(), window.Context());
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

// The backends keep their state with the ImGui context, so both shut down before it is destroyed;
// the window's GL context must still be alive for the renderer to free its objects.
DebugOverlay::~DebugOverlay() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugOverlay::ProcessEvent(const SDL_Event& event) {
  // ImGui follows every event, so that it knows where the mouse is when it shows.
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (!m_visible && !m_optionsVisible) return false;
  const ImGuiIO& io = ImGui::GetIO();
  const bool mouse = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                     event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
  const bool keys = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
  // ImGui sets these flags from its own hover and focus, so a click beside the panels still
  // reaches the game. Events of other kinds, such as a resize, are never taken.
  return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

std::string DebugOverlay::ObjectUnderPointer(World& world, Vector2 screenPoint) {
  // What a tap there would reach (the UI, then scene colliders), else the nearest drawn object.
  if (const auto* events = world.FindSystem<EventSystem>())
    for (const RaycastResult& hit : events->RaycastAll(screenPoint))
      if (hit.gameObject) return hit.gameObject->GetTransform().Path();
  const Vector2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  const auto view = MainCameraView(world, size.x / size.y);
  if (!view) return "";
  GameObject* hit = PickRenderer(world, view->ScreenPointToRay(screenPoint, size));
  return hit != nullptr ? hit->GetTransform().Path() : "";
}

namespace {

// Draws one entry of a panel from its current value. A missing getter shows false or 0, and a
// missing setter drops the edit, so the next frame shows the getter's value again. The index
// scopes the ImGui ID, so that two entries with the same label do not act as one widget.
void DrawEntry(const DebugEntry& entry, int index) {
  ImGui::PushID(index);
  switch (entry.kind) {
    case DebugEntry::Kind::Text:
      ImGui::TextUnformatted((entry.label + (entry.text ? ": " + entry.text() : std::string())).c_str());
      break;
    case DebugEntry::Kind::Toggle: {
      bool value = entry.getBool ? entry.getBool() : false;
      if (ImGui::Checkbox(entry.label.c_str(), &value) && entry.setBool) entry.setBool(value);
      break;
    }
    case DebugEntry::Kind::Integer: {
      int value = entry.getInt ? entry.getInt() : 0;
      if (ImGui::InputInt(entry.label.c_str(), &value) && entry.setInt) entry.setInt(value);
      break;
    }
    case DebugEntry::Kind::Number: {
      float value = entry.getFloat ? entry.getFloat() : 0.0F;
      if (ImGui::SliderFloat(entry.label.c_str(), &value, entry.minimum, entry.maximum) && entry.setFloat)
        entry.setFloat(value);
      break;
    }
    case DebugEntry::Kind::Choice: {
      const int current = entry.getInt ? entry.getInt() : 0;
      // An index outside the choices shows an empty preview; reading the list with it would run
      // past its end.
      const char* preview =
          current >= 0 && current < static_cast<int>(entry.choices.size()) ? entry.choices[current].c_str() : "";
      if (ImGui::BeginCombo(entry.label.c_str(), preview)) {
        for (int i = 0; i < static_cast<int>(entry.choices.size()); ++i)
          if (ImGui::Selectable(entry.choices[i].c_str(), i == current) && entry.setInt) entry.setInt(i);
        ImGui::EndCombo();
      }
      break;
    }
    case DebugEntry::Kind::Button:
      if (ImGui::Button(entry.label.c_str()) && entry.press) entry.press();
      break;
  }
  ImGui::PopID();
}

// One option of the options panel. Numbers and texts are taken when Enter is
// pressed, so that typing "12" does not write 1 first; the step buttons of a
// number write at once.
void DrawOption(const DebugOption& option, int index) {
  ImGui::PushID(index);
  const char* label = option.name.c_str();
  const auto write = [&](DebugValue value) {
    if (option.set) option.set(value);
  };
  // An option without a getter, or holding another type than its kind, falls back to false, 0 or
  // an empty text below; the holds_alternative checks keep std::get from throwing.
  const DebugValue value = option.get ? option.get() : DebugValue(0);
  switch (option.kind) {
    case DebugOptionKind::Bool: {
      bool on = std::holds_alternative<bool>(value) && std::get<bool>(value);
      if (ImGui::Checkbox(label, &on)) write(on);
      break;
    }
    case DebugOptionKind::Int: {
      int number = std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
      if (ImGui::InputInt(label, &number, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue)) write(number);
      break;
    }
    case DebugOptionKind::Float: {
      float number = std::holds_alternative<float>(value) ? std::get<float>(value) : 0.0F;
      if (ImGui::InputFloat(label, &number, 0.1F, 0.25F, "%.3f", ImGuiInputTextFlags_EnterReturnsTrue)) write(number);
      break;
    }
    case DebugOptionKind::String: {
      std::array<char, 256> buffer{};
      const std::string text = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
      // At most 255 characters are copied into the zeroed buffer, so the last byte remains the
      // terminator that ImGui needs.
      text.copy(buffer.data(), buffer.size() - 1);
      if (!option.suggestions) {
        if (ImGui::InputText(label, buffer.data(), buffer.size(), ImGuiInputTextFlags_EnterReturnsTrue))
          write(std::string(buffer.data()));
        break;
      }
      // The text field with a list to pick from beside it.
      ImGui::SetNextItemWidth(ImGui::CalcItemWidth() - ImGui::GetFrameHeight() - ImGui::GetStyle().ItemInnerSpacing.x);
      // The ## hides this label; the combo after it carries the visible one. Its arrow is one
      // frame height wide: with a width of 200, a height of 20 and a spacing of 4, the field gets
      // 176.
      if (ImGui::InputText("##text", buffer.data(), buffer.size(), ImGuiInputTextFlags_EnterReturnsTrue))
        write(std::string(buffer.data()));
      ImGui::SameLine(0.0F, ImGui::GetStyle().ItemInnerSpacing.x);
      if (ImGui::BeginCombo(label, nullptr, ImGuiComboFlags_NoPreview)) {
        for (const std::string& suggestion : option.suggestions())
          if (ImGui::Selectable(suggestion.c_str(), suggestion == text)) write(suggestion);
        ImGui::EndCombo();
      }
      break;
    }
    case DebugOptionKind::Choice: {
      const std::string current = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
      if (ImGui::BeginCombo(label, current.c_str())) {
        for (const std::string& choice : option.choices)
          if (ImGui::Selectable(choice.c_str(), choice == current)) write(choice);
        ImGui::EndCombo();
      }
      break;
    }
    case DebugOptionKind::Action:
      if (ImGui::Button(label) && option.run) option.run();
      break;
  }
  ImGui::PopID();
}

}  // namespace

void DebugOverlay::LoadFonts() {
  // Set before anything can fail, so that a font without outlines or one that does not load is not
  // tried again on each frame; ImGui's default font then stays.
  m_fontsLoaded = true;
  // The game's own font, so that Chinese names and labels read (built the first time the overlay shows).
  const Font& main = FontLibrary::Instance().Main();
  if (!main.HasOutlines()) return;
  ImFontConfig config;
  config.FontNo = main.FaceIndex();
  ImGuiIO& io = ImGui::GetIO();
  if (io.Fonts->AddFontFromFileTTF(main.Path().c_str(), 16.0F, &config,
                                   io.Fonts->GetGlyphRangesChineseSimplifiedCommon()) == nullptr)
    return;
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  ImGui_ImplOpenGL3_CreateFontsTexture();
}

namespace {
std::atomic<bool> g_figuresRequested{false};
}  // namespace

void DebugOverlay::RequestFigures() { g_figuresRequested = true; }

void DebugOverlay::Draw(World& world, const OverlayFigures& figures) {
  // Reading and clearing in one step loses no request made meanwhile from another thread; several
  // requests before a draw count as one.
  if (g_figuresRequested.exchange(false)) m_visible = true;
  if (!m_visible && !m_optionsVisible) return;
  // Fonts go in before NewFrame, since ImGui locks the font atlas while a frame is being built.
  if (!m_fontsLoaded) LoadFonts();
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  if (m_visible) DrawFigures(world, figures);
  if (m_optionsVisible) DrawOptions();
  ImGui::Render();
  const auto pixels = m_window.PixelSize();
  glViewport(0, 0, pixels.width, pixels.height);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugOverlay::DrawFigures(World& world, const OverlayFigures& figures) {
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.8F);
  // Begin is false when the window is collapsed, which skips the pick under the pointer too; End
  // must follow in either case.
  if (ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    ImGui::Text("%.1f fps  %.2f ms", figures.framesPerSecond, figures.frameMilliseconds);
    ImGui::Text("draw calls %d  (meshes %d, culled %d)", figures.stats.drawCalls, figures.stats.meshesDrawn,
                figures.stats.meshesCulled);
    ImGui::Text("scene %s  frame %d", world.ActiveSceneName().c_str(), world.GetTime().frameCount);
    const Vector2 pointer = world.GetSystem<Input>().PointerPosition();
    const std::string under = ObjectUnderPointer(world, pointer);
    ImGui::Text("pointer (%.0f, %.0f) over %s", pointer.x, pointer.y, under.empty() ? "-" : under.c_str());
    // Counts on across the panels: a collapsing header opens no ID scope, so restarting at 0 would
    // let equal labels in two panels share an ID.
    int index = 0;
    for (const DebugPanel& panel : DebugPanels::All()) {
      if (ImGui::CollapsingHeader(panel.title.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
        for (const DebugEntry& entry : panel.entries) DrawEntry(entry, index++);
    }
  }
  ImGui::End();
}

void DebugOverlay::DrawOptions() {
  const auto pixels = m_window.PixelSize();
  // Over the lower part of the screen by default, so that the figures stay readable.
  ImGui::SetNextWindowPos(ImVec2(8, static_cast<float>(pixels.height) * 0.3F), ImGuiCond_FirstUseEver);
  // A window 1280 pixels wide gives 420, one of 400 gives 384, which leaves 8 on each side; a
  // height of 0 fits the content.
  ImGui::SetNextWindowSize(ImVec2(std::min(static_cast<float>(pixels.width) - 16.0F, 420.0F), 0.0F),
                           ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.9F);
  // The pointer adds a close button that clears the same flag ToggleOptions flips.
  if (ImGui::Begin("Debug options", &m_optionsVisible)) {
    const auto categories = DebugOptionsRegistry::Categories();
    if (categories.empty())
      ImGui::TextUnformatted("no debug options are registered");
    else
      ImGui::TextDisabled("type a number or a text, then Enter");
    int index = 0;
    for (const DebugCategory& category : categories) {
      if (!ImGui::CollapsingHeader(category.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
      for (const DebugOption& option : category.options) DrawOption(option, index++);
    }
  }
  ImGui::End();
}

}  // namespace Velmora::Engine::Gl
