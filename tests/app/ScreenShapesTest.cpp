// Every shipped scene at the three window shapes the game is played at
// (540x960, a 9:16 phone; 540x1170, a taller phone; 1280x720, a desktop
// window), one test each so that CTest runs them side by side. The scene list
// is read from assets/scenes, so a new scene is tried without a change here.
//
// Each scene plays headless for a moment, as `velmora --scene NAME --stage 1`
// starts it; then:
// - the scene's named objects must show on the screen: the objects the scene
//   lists in tests/fixtures/screens/NamedObjects.json (what the player must
//   see or touch there; each must be shown at that moment), the objects that
//   the scene's stage 1 solution taps or drags (assets/data, those shown at
//   that moment: a later answer may not be there yet) and the couple (every drawn object named "Boy" or
//   "Girl", unless the scene says "couple": false). A listed UI object's
//   rectangle lies inside the window; a listed 3D object's drawn box, as the
//   main camera sees it, lies inside the window. For the couple, the middle
//   of the drawn box and the head (the bone named "Head") lie inside the
//   window. No 3D object's middle may be under an opaque UI image (other
//   than a full-screen layer, which dims the whole view).
// - a scene whose set should fill the window ("setFillsWindow") is drawn
//   without its canvases over a magenta background: no magenta pixel may be
//   left on any edge of the window (a floor, wall or ground that ends inside
//   the view shows the background there).
// - every full-screen layer must cover the whole window: an image that fills
//   the 9:16 canvas (its rectangle and every rectangle above it up to the
//   canvas stretched over their parent: dims, backdrops, full-screen panels)
//   is shown in turn and the frame is drawn with the 3D view replaced by
//   magenta; any magenta pixel left in the top or bottom row is a part of the
//   window that the layer leaves undimmed.
// With VELMORA_SCREEN_SHOTS=DIR set, the frames are also written there as
// PNG files (SCENE_WxH.png, and SCENE_WxH_LAYER.png for each layer).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "app/Options.h"
#include "app/Runner.h"
#include "app/automation/ObjectFinder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/common/RenderHarness.h"
#include "tests/common/TempDir.h"

namespace Velmora::Tests {
namespace {

namespace fs = std::filesystem;
using namespace Velmora::Engine;

struct Shape {
  int width;
  int height;
};
constexpr Shape kShapes[] = {{540, 960}, {540, 1170}, {1280, 720}};

struct ShapeCase {
  std::string scene;
  Shape shape;
};

std::vector<ShapeCase> AllCases() {
  std::vector<std::string> scenes;
  for (const auto& entry : fs::directory_iterator(AssetDatabase::DefaultRoot() / "scenes"))
    if (entry.path().extension() == ".json") scenes.push_back(entry.path().stem().string());
  std::sort(scenes.begin(), scenes.end());
  std::vector<ShapeCase> cases;
  for (const auto& scene : scenes)
    for (const Shape shape : kShapes) cases.push_back({scene, shape});
  return cases;
}

std::string ShapeName(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

nlohmann::json SceneSettings(const std::string& scene) {
  std::ifstream file(fs::path(VELMORA_TEST_FIXTURES) / "screens" / "NamedObjects.json");
  const auto all = nlohmann::json::parse(file);
  const auto& scenes = all.at("scenes");
  return scenes.contains(scene) ? scenes.at(scene) : nlohmann::json::object();
}

// What the stage 1 solution of a level scene aims at (its steps' objects), in step order.
std::vector<std::string> SolutionTargets(const std::string& scene) {
  std::vector<std::string> targets;
  for (const auto& entry : fs::recursive_directory_iterator(AssetDatabase::DefaultRoot() / "data")) {
    if (entry.path().extension() != ".json" || entry.path().stem().string().find("Solution") == std::string::npos)
      continue;
    std::ifstream file(entry.path());
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (!json.is_object() || json.value("scene", "") != scene || json.value("stage", 0) != 1) continue;
    for (const auto& step : json.at("solution").at("steps"))
      for (const char* key : {"object", "fromObject", "toObject"})
        if (step.contains(key) && std::find(targets.begin(), targets.end(), step[key]) == targets.end())
          targets.push_back(step[key]);
  }
  return targets;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent())
    path = t->GetGameObject().Name() + "/" + path;
  return path;
}

// An object by its path from a root ("Canvas/Panel/Play") or, failing that, by its name; inactive ones too.
GameObject* FindNamed(World& world, const std::string& pathOrName) {
  GameObject* byName = nullptr;
  for (GameObject* object : App::LiveObjects(world, true)) {
    if (PathOf(*object) == pathOrName) return object;
    if (byName == nullptr && object->Name() == pathOrName) byName = object;
  }
  return byName;
}

bool Inside(const Rect& r, const Shape& s) {
  constexpr float kSlack = 1.0F;
  return r.x >= -kSlack && r.y >= -kSlack && r.XMax() <= static_cast<float>(s.width) + kSlack &&
         r.YMax() <= static_cast<float>(s.height) + kSlack;
}

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "[" << r.x << ", " << r.y << " .. " << r.XMax() << ", " << r.YMax() << "]";
  return out.str();
}

// The drawn box of an object and its children, or nullopt when nothing of it is drawn.
std::optional<Bounds> DrawnBounds(const GameObject& object) {
  std::optional<Bounds> box;
  for (Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
    if (!renderer->IsDrawn()) continue;
    const Bounds b = renderer->WorldBounds();
    if (!box) {
      box = b;
    } else {
      box->Encapsulate(b.Min());
      box->Encapsulate(b.Max());
    }
  }
  return box;
}

bool FillsParent(const RectTransform& rect) {
  return rect.anchorMin == Vector2{0.0F, 0.0F} && rect.anchorMax == Vector2{1.0F, 1.0F} && rect.sizeDelta.x >= -0.5F &&
         rect.sizeDelta.y >= -0.5F;
}

// An image that fills the 9:16 canvas: it and every rectangle above it up to a root canvas fill their parents.
bool IsFullScreenLayer(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    const GameObject& at = t->GetGameObject();
    if (const auto* canvas = at.GetComponent<Canvas>(); canvas != nullptr && canvas->IsRootCanvas()) return true;
    const auto* rect = at.GetComponent<RectTransform>();
    if (rect == nullptr || !FillsParent(*rect)) return false;
  }
  return false;
}

std::optional<Vector2> OnScreen(const RenderView& view, const Vector3& point, const Shape& shape) {
  const auto p = view.WorldToScreen(point, {static_cast<float>(shape.width), static_cast<float>(shape.height)});
  if (!p) return std::nullopt;
  return Vector2{p->x, p->y};
}

const Transform* FindBone(const Transform& t, const std::string& name) {
  for (const Transform* child : t.Children()) {
    if (child->GetGameObject().Name() == name) return child;
    if (const Transform* found = FindBone(*child, name)) return found;
  }
  return nullptr;
}

bool InsideWindow(Vector2 p, const Shape& shape) { return Inside(Rect{p.x, p.y, 0.0F, 0.0F}, shape); }

// Why a named object does not show, or "" when it does. `whole`: all of its drawn box must show.
std::string WhyNotShown(World& world, GameObject& object, const Shape& shape, bool whole) {
  if (!object.ActiveInHierarchy()) return "it is not active";
  auto* rect = object.GetComponent<RectTransform>();
  if (rect != nullptr && rect->GetCanvas() != nullptr) {
    const Rect r = rect->ScreenRect();
    return Inside(r, shape) ? "" : "its rectangle " + Describe(r) + " leaves the window";
  }
  const auto box = DrawnBounds(object);
  if (!box) return "nothing of it is drawn";
  const auto view = MainCameraView(world, static_cast<float>(shape.width) / static_cast<float>(shape.height));
  if (!view) return "the scene has no main camera";
  Vector2 lo{1e9F, 1e9F};
  Vector2 hi{-1e9F, -1e9F};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p{corner & 1 ? box->Max().x : box->Min().x, corner & 2 ? box->Max().y : box->Min().y,
                    corner & 4 ? box->Max().z : box->Min().z};
    const auto at = OnScreen(*view, p, shape);
    if (!at) return "a part of it is behind the camera";
    lo = glm::min(lo, *at);
    hi = glm::max(hi, *at);
  }
  const Rect r = Rect::MinMax(lo, hi);
  if (whole && !Inside(r, shape)) return "its drawn box " + Describe(r) + " leaves the window";
  const Vector2 centre = r.Center();
  if (!InsideWindow(centre, shape)) return "the middle of its drawn box " + Describe(r) + " is outside the window";
  if (!whole)
    if (const Transform* head = FindBone(object.GetTransform(), "Head")) {
      const auto at = OnScreen(*view, head->Position(), shape);
      if (!at || !InsideWindow(*at, shape)) return "its head is outside the window";
    }
  for (Graphic* graphic : world.GetSystem<CanvasSystem>().GraphicsInDrawOrder()) {
    if (dynamic_cast<Image*>(graphic) == nullptr || graphic->EffectiveColor().a < 0.5F) continue;
    if (IsFullScreenLayer(graphic->GetGameObject())) continue;
    if (graphic->GetRectTransform().ScreenRect().Contains(centre))
      return "its middle is under the UI image " + PathOf(graphic->GetGameObject());
  }
  return "";
}

// Images that fill the 9:16 canvas: full-screen layers, shown or not.
std::vector<Image*> FullScreenLayers(World& world) {
  std::vector<Image*> layers;
  for (GameObject* object : App::LiveObjects(world, true)) {
    auto* image = object->GetComponent<Image>();
    if (image != nullptr && image->Enabled() && image->color.a >= 0.02F && IsFullScreenLayer(*object))
      layers.push_back(image);
  }
  return layers;
}

std::optional<RenderedFrame> Draw(World& world, const Shape& shape) {
  Canvas::ForceUpdateCanvases();
  return RenderWorld(world, shape.width, shape.height);
}

void MaybeSave(const RenderedFrame& frame, const std::string& name) {
  const char* dir = std::getenv("VELMORA_SCREEN_SHOTS");
  if (dir == nullptr || *dir == '\0') return;
  fs::create_directories(dir);
  Gl::WritePng((fs::path(dir) / (name + ".png")).string(), frame.width, frame.height, frame.rgba);
}

// Shows the 3D view as plain magenta: no main camera, a magenta background.
void ReplaceTheSceneWithMagenta(World& world) {
  for (GameObject* object : App::LiveObjects(world, true))
    if (object->CompareTag("MainCamera")) object->SetTag("Untagged");
  bool any = false;
  for (GameObject* object : App::LiveObjects(world, false))
    for (auto* settings : object->GetComponents<RenderSettings>()) {
      settings->backgroundTop = settings->backgroundBottom = Color(1.0F, 0.0F, 1.0F, 1.0F);
      any = any || settings->IsActiveAndEnabled();
    }
  if (!any) {
    auto* settings = world.CreateGameObject("MagentaBackground")->AddComponent<RenderSettings>();
    settings->backgroundTop = settings->backgroundBottom = Color(1.0F, 0.0F, 1.0F, 1.0F);
  }
}

int MagentaIn(const RenderedFrame& frame, int row) {
  int count = 0;
  for (int x = 0; x < frame.width; ++x)
    count += frame.At(static_cast<float>(x), static_cast<float>(row)).Near({255, 0, 255}, 6) ? 1 : 0;
  return count;
}

int MagentaInColumn(const RenderedFrame& frame, int column) {
  int count = 0;
  for (int y = 0; y < frame.height; ++y)
    count += frame.At(static_cast<float>(column), static_cast<float>(y)).Near({255, 0, 255}, 6) ? 1 : 0;
  return count;
}

// Where the scene's set leaves the window's edges bare: the 3D view drawn alone (no canvas) over a
// magenta background, and the magenta pixels counted along each edge of the window.
std::vector<std::string> BareEdges(World& world, const Shape& shape, const std::string& shot) {
  std::vector<std::pair<GameObject*, bool>> canvases;
  for (GameObject* object : App::LiveObjects(world, false))
    if (const auto* canvas = object->GetComponent<Canvas>(); canvas != nullptr && canvas->IsRootCanvas())
      canvases.emplace_back(object, object->ActiveSelf());
  std::vector<std::pair<RenderSettings*, std::pair<Color, Color>>> backgrounds;
  for (GameObject* object : App::LiveObjects(world, false))
    for (auto* settings : object->GetComponents<RenderSettings>()) {
      backgrounds.push_back({settings, {settings->backgroundTop, settings->backgroundBottom}});
      settings->backgroundTop = settings->backgroundBottom = Color(1.0F, 0.0F, 1.0F, 1.0F);
    }
  GameObject* added = nullptr;
  if (backgrounds.empty()) {
    added = world.CreateGameObject("MagentaBackground");
    auto* settings = added->AddComponent<RenderSettings>();
    settings->backgroundTop = settings->backgroundBottom = Color(1.0F, 0.0F, 1.0F, 1.0F);
  }
  for (auto& [object, active] : canvases) object->SetActive(false);
  const auto frame = Draw(world, shape);
  for (auto& [object, active] : canvases) object->SetActive(active);
  for (auto& [settings, colors] : backgrounds) {
    settings->backgroundTop = colors.first;
    settings->backgroundBottom = colors.second;
  }
  if (added != nullptr) added->SetActive(false);
  if (!frame) return {"no frame was drawn"};
  MaybeSave(*frame, shot + "_set");
  std::vector<std::string> bare;
  const auto note = [&](const char* edge, int count) {
    if (count > 0) bare.push_back(std::string(edge) + " (" + std::to_string(count) + " pixels)");
  };
  // Rows count from the bottom of the frame.
  note("top", MagentaIn(*frame, frame->height - 1));
  note("bottom", MagentaIn(*frame, 0));
  note("left", MagentaInColumn(*frame, 0));
  note("right", MagentaInColumn(*frame, frame->width - 1));
  return bare;
}

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.scene << " at " << ShapeName(c.shape); }

class ScreenShapesTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ScreenShapesTest, FullScreenLayersCoverTheWindowAndTheNamedObjectsShow) {
  const ShapeCase& c = GetParam();
  const nlohmann::json settings = SceneSettings(c.scene);
  TempDir dir("velmora-shapes");
  App::Options options;
  options.headless = true;
  options.scene = c.scene;
  options.stage = settings.value("stage", 1);
  options.seed = 1;
  options.seconds = settings.value("seconds", 1.5);
  options.dataDir = dir / "data";
  options.width = c.shape.width;
  options.height = c.shape.height;
  Screen::SetSize(c.shape.width, c.shape.height);
  struct ScreenReset {
    ~ScreenReset() { Screen::SetSize(540, 960); }
  } reset;
  App::Runner runner(options);
  ASSERT_EQ(runner.Run(), 0) << c.scene << " did not run";
  World& world = runner.GetWorld();
  const std::string shot = c.scene + "_" + ShapeName(c.shape);

  Canvas::ForceUpdateCanvases();
  std::vector<std::tuple<std::string, GameObject*, bool>> named;
  for (const auto& path : settings.value("objects", std::vector<std::string>{})) {
    GameObject* object = FindNamed(world, path);
    if (object == nullptr) {
      ADD_FAILURE() << c.scene << " at " << ShapeName(c.shape) << ": the named object " << path
                    << " is not in the scene";
      continue;
    }
    named.emplace_back(path, object, true);
  }
  for (const auto& path : SolutionTargets(c.scene))
    if (GameObject* object = FindNamed(world, path); object != nullptr && object->ActiveInHierarchy())
      named.emplace_back(path, object, true);
  if (settings.value("couple", true))
    for (GameObject* object : App::LiveObjects(world, false))
      if ((object->Name() == "Boy" || object->Name() == "Girl") && DrawnBounds(*object))
        named.emplace_back(PathOf(*object), object, false);
  for (auto& [path, object, whole] : named) {
    const std::string why = WhyNotShown(world, *object, c.shape, whole);
    EXPECT_EQ(why, "") << c.scene << " at " << ShapeName(c.shape) << ": " << path << " does not show";
  }
  if (settings.value("setFillsWindow", false))
    for (const std::string& edge : BareEdges(world, c.shape, shot))
      ADD_FAILURE() << c.scene << " at " << ShapeName(c.shape) << ": the set leaves the window's " << edge
                    << " edge bare (the background shows)";

  const auto frame = Draw(world, c.shape);
  ASSERT_TRUE(frame) << "no graphics device (run under xvfb-run, or with SDL's offscreen driver)";
  MaybeSave(*frame, shot);

  const std::vector<Image*> layers = FullScreenLayers(world);
  std::vector<Ref<Image>> held(layers.begin(), layers.end());
  for (auto& layer : held) {
    Image* image = layer.Get();
    if (image == nullptr) continue;
    GameObject& object = image->GetGameObject();
    const std::string path = PathOf(object);
    // Show it and everything above it, draw it as the player sees it, then over magenta.
    std::vector<std::pair<GameObject*, bool>> flags;
    for (Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
      flags.emplace_back(&t->GetGameObject(), t->GetGameObject().ActiveSelf());
    for (auto& [o, active] : flags) o->SetActive(true);
    if (const auto seen = Draw(world, c.shape)) MaybeSave(*seen, shot + "_" + object.Name());
    std::vector<std::pair<GameObject*, std::string>> tags;
    for (GameObject* o : App::LiveObjects(world, true))
      if (o->CompareTag("MainCamera")) tags.emplace_back(o, o->Tag());
    ReplaceTheSceneWithMagenta(world);
    const auto marked = Draw(world, c.shape);
    ASSERT_TRUE(marked);
    for (const int row : {0, c.shape.height - 1}) {
      const int bare = MagentaIn(*marked, row);
      EXPECT_EQ(bare, 0) << c.scene << " at " << ShapeName(c.shape) << ": with " << path << " shown, " << bare
                         << " pixels of the " << (row == 0 ? "bottom" : "top") << " row are left undimmed";
    }
    for (auto& [o, tag] : tags) o->SetTag(tag);
    for (auto it = flags.rbegin(); it != flags.rend(); ++it) it->first->SetActive(it->second);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return info.param.scene + "_" + ShapeName(info.param.shape); });

}  // namespace
}  // namespace Velmora::Tests
