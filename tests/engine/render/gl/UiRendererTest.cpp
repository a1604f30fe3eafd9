// Pixels of the UI pass over a 3D scene: pictures, fills (horizontal,
// vertical, radial), Chinese text inside its rectangle and nowhere else,
// masks, canvas-group alpha, the guide mask, letterbox bars after a resize
// to 16:9, and batching (many pictures in a few calls, each still its own).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Screen.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GuideMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSubMesh.h"
#include "tests/common/RenderHarness.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

const Rgb kBackdrop = Rgb::Hex(0xFFF6E9);

class UiRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(540, 960);
    AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
    Pictures::Clear();
    ASSERT_TRUE(world.LoadSceneNow("RenderCanvas"));
    world.Step(1.0F / 60.0F);  // the canvases lay themselves out in the frame
  }
  void TearDown() override { Screen::SetSize(540, 960); }
  RenderedFrame Render() {
    auto frame = RenderWorld(world, Screen::Width(), Screen::Height());
    if (!frame) ADD_FAILURE() << "no graphics device (run under xvfb-run, or with SDL's offscreen driver)";
    return frame.value_or(RenderedFrame{});
  }
  World world;
};

TEST_F(UiRendererTest, PictureAndFillsShowWhereTheyShould) {
  const RenderedFrame frame = Render();
  ASSERT_GT(frame.width, 0);
  const struct {
    const char* what;
    float x;
    float y;
    Rgb expected;
  } cases[] = {
      {"picture top left", 95, 805, Rgb::Hex(0xFF0000)},
      {"picture top right", 145, 805, Rgb::Hex(0x00FF00)},
      {"picture bottom left", 95, 755, Rgb::Hex(0x0000FF)},
      {"picture bottom right", 145, 755, Rgb::Hex(0xFFFFFF)},
      {"fill, filled half", 280, 780, Rgb::Hex(0xFF5C8A)},
      {"fill, just inside its edge", 367, 780, Rgb::Hex(0xFF5C8A)},
      {"fill, just past its edge", 373, 780, kBackdrop},
      {"fill, empty half", 460, 780, kBackdrop},
      {"vertical fill, bottom quarter", 495, 500, Rgb::Hex(0x5CC8FF)},
      {"vertical fill, above", 495, 560, kBackdrop},
      {"radial fill, top right", 145, 630, Rgb::Hex(0x5CC8FF)},
      {"radial fill, top left", 95, 630, kBackdrop},
      {"radial fill, bottom left", 95, 580, kBackdrop},
      {"radial fill, bottom right", 145, 580, kBackdrop},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(frame.At(c.x, c.y).Near(c.expected, 4)) << c.what << ": " << frame.At(c.x, c.y);
}

TEST_F(UiRendererTest, ChineseTextDrawsInsideItsRectangleAndNowhereElse) {
  const RenderedFrame frame = Render();
  ASSERT_GT(frame.width, 0);
  // The label's rectangle: 250 x 80 pixels centred at (320, 605).
  const int inside = frame.CountDifferent(195, 565, 445, 645, kBackdrop);
  EXPECT_GT(inside, 1500) << "four 48-pixel characters";
  // Ink of the text's colour is there, not only smoothed edges.
  int ink = 0;
  for (int y = 565; y < 645; ++y)
    for (int x = 195; x < 445; ++x) ink += frame.At(x, y).Near(Rgb::Hex(0x3A2E39), 24) ? 1 : 0;
  EXPECT_GT(ink, 300);
  // A band around the rectangle stays clear.
  const int around =
      frame.CountDifferent(175, 545, 465, 665, kBackdrop) - frame.CountDifferent(195, 565, 445, 645, kBackdrop);
  EXPECT_EQ(around, 0);
  // The four characters stand side by side: ink in each quarter of the line.
  const Vector2 centre(320, 605);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float x0 = centre.x - 96 + static_cast<float>(quarter) * 48;
    EXPECT_GT(frame.CountDifferent(x0, 580, x0 + 48, 630, kBackdrop), 100) << "character " << quarter;
  }
}

TEST_F(UiRendererTest, MaskClipsCanvasGroupFadesAndGuideMaskDarkensAroundItsHole) {
  const RenderedFrame frame = Render();
  ASSERT_GT(frame.width, 0);
  EXPECT_TRUE(frame.At(120, 405).Near(Rgb::Hex(0xFF6B5C))) << "inside the mask " << frame.At(120, 405);
  EXPECT_TRUE(frame.At(190, 405).Near(kBackdrop)) << "child outside the mask " << frame.At(190, 405);
  EXPECT_TRUE(frame.At(45, 330).Near(kBackdrop)) << "child outside the mask " << frame.At(45, 330);
  EXPECT_TRUE(frame.At(370, 405).Near({128, 123, 117}, 3)) << "half-faded black " << frame.At(370, 405);
  EXPECT_TRUE(frame.At(340, 180).Near({0, 0, 0}, 2)) << "guide darkening " << frame.At(340, 180);
  EXPECT_TRUE(frame.At(420, 230).Near(kBackdrop)) << "guide hole " << frame.At(420, 230);
  // The 3D box under the UI keeps its colour at its centre.
  EXPECT_TRUE(frame.At(270, 252).Near(Rgb::Hex(0xFF5C8A))) << "box " << frame.At(270, 252);
}

TEST_F(UiRendererTest, HiddenGuideMaskAndSwitchedOffGraphicsDrawNothing) {
  GameObject::Find("Canvas/Guide")->GetComponent<GuideMask>()->Hide();
  GameObject::Find("Canvas/Fill")->GetComponent<Image>()->SetEnabled(false);
  GameObject::Find("Canvas/Picture")->SetActive(false);
  world.Step(1.0F / 60.0F);
  const RenderedFrame frame = Render();
  EXPECT_TRUE(frame.At(340, 180).Near(kBackdrop)) << frame.At(340, 180);
  EXPECT_TRUE(frame.At(280, 780).Near(kBackdrop)) << frame.At(280, 780);
  EXPECT_TRUE(frame.At(95, 805).Near(kBackdrop)) << frame.At(95, 805);
}

TEST_F(UiRendererTest, WideWindowLetterboxesTheCanvasAndKeepsTheBoxSquare) {
  // A panel over the whole canvas shows where the canvas is.
  GameObject* panel = world.CreateGameObject("Panel", &GameObject::Find("Canvas")->GetTransform());
  RectTransform::Of(*panel).Stretch();
  panel->AddComponent<Image>()->color = Color(0.3F, 0.8F, 0.54F, 1.0F);
  panel->GetTransform().SetAsFirstSibling();
  // The box moves out to where the left bar will be.
  GameObject::Find("Box")->GetTransform().SetPosition({-6.0F, 0.0F, 0.0F});
  Screen::SetSize(960, 540);
  world.Step(1.0F / 60.0F);
  const RenderedFrame frame = Render();
  ASSERT_EQ(frame.width, 960);
  // 1080 x 1920 fitted into 960 x 540: 303.75 pixels wide, centred; bars on both sides.
  const Rgb green{77, 204, 138};
  for (float y : {5.0F, 270.0F, 535.0F}) {
    EXPECT_TRUE(frame.At(322, y).Near(kBackdrop)) << "left bar at " << y << ": " << frame.At(322, y);
    EXPECT_TRUE(frame.At(334, y).Near(green, 3)) << "canvas at " << y << ": " << frame.At(334, y);
    EXPECT_TRUE(frame.At(626, y).Near(green, 3)) << "canvas at " << y << ": " << frame.At(626, y);
    EXPECT_TRUE(frame.At(638, y).Near(kBackdrop)) << "right bar at " << y << ": " << frame.At(638, y);
  }
  // The 3D view follows the new aspect: the box, seen in the bar, is as wide as it is tall.
  // (Only the bar is searched: the canvas holds a pink fill of the same colour.)
  const Rgb pink = Rgb::Hex(0xFF5C8A);
  int left = 320;
  int right = -1;
  int bottom = 540;
  int top = -1;
  for (int y = 0; y < 540; ++y)
    for (int x = 0; x < 320; ++x)
      if (frame.At(static_cast<float>(x), static_cast<float>(y)).Near(pink)) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
      }
  ASSERT_GE(right, left) << "the box is covered";
  EXPECT_NEAR(right - left, top - bottom, 2);
}

TEST(UiTextShowcaseTest, EveryTextShowsItsOwnColourInsideItsRectangle) {
  Screen::SetSize(540, 960);
  AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"});
  World world;
  ASSERT_TRUE(world.LoadSceneNow("TextShowcase"));
  world.Step(1.0F / 60.0F);
  const auto frame = RenderWorld(world, 540, 960);
  ASSERT_TRUE(frame) << "no graphics device";
  const auto texts = world.FindObjectsOfType<Text>();
  ASSERT_EQ(texts.size(), 7U);
  for (const Text* text : texts) {
    const Rect r = text->GetRectTransform().ScreenRect();
    const Rgb colour{static_cast<int>(std::lround(text->color.r * 255)),
                     static_cast<int>(std::lround(text->color.g * 255)),
                     static_cast<int>(std::lround(text->color.b * 255))};
    int ink = 0;
    for (float y = r.y; y < r.YMax(); y += 1.0F)
      for (float x = r.x; x < r.XMax(); x += 1.0F) ink += frame->At(x, y).Near(colour, 16) ? 1 : 0;
    // At least a few full pixels per character.
    EXPECT_GT(ink, 8 * static_cast<int>(text->Glyphs().size())) << text->GetText();
  }
}

TEST_F(UiRendererTest, GlyphsFromAFallbackFontAreDrawnByTheTextsSubMesh) {
  // The main font has no "☺"; the fallback font draws it through a child of the text.
  auto* label = GameObject::Find("Canvas/Label")->GetComponent<Text>();
  label->SetText("你好 ☺");
  world.Step(1.0F / 60.0F);
  const PlacedGlyph* smiley = nullptr;
  const auto all = label->AllGlyphs();
  for (const auto& g : all)
    if (g.character == U'☺') smiley = &g;
  ASSERT_NE(smiley, nullptr);
  ASSERT_NE(smiley->font, &label->PrimaryFont()) << "the test needs a character the main font lacks";
  TextSubMesh* sub = label->SubMeshFor(*smiley->font);
  ASSERT_NE(sub, nullptr);
  const Matrix4 toWorld = label->GetTransform().LocalToWorldMatrix();
  const Rect quad = smiley->Quad();
  const Vector4 low = toWorld * Vector4(quad.x, quad.y, 0, 1);
  const Vector4 high = toWorld * Vector4(quad.XMax(), quad.YMax(), 0, 1);
  const RenderedFrame shown = Render();
  EXPECT_GT(shown.CountDifferent(low.x, low.y, high.x, high.y, kBackdrop), 40);
  sub->SetEnabled(false);
  const RenderedFrame hidden = Render();
  EXPECT_EQ(hidden.CountDifferent(low.x, low.y, high.x, high.y, kBackdrop), 0);
}

// The reminders' emoji, which neither the main font nor the symbol font has, come from the
// emoji font and are drawn where the layout put them.
TEST_F(UiRendererTest, TheRemindersEmojiAreDrawnFromTheEmojiFont) {
  const Font* emoji = FontLibrary::Instance().Find("Symbola");
  if (emoji == nullptr) GTEST_SKIP() << "Symbola (fonts-symbola) is not installed";
  const struct {
    const char* text;
    char32_t character;
  } cases[] = {{"她想你了👩", U'👩'}, {"快回来吧💕", U'💕'}};
  auto* label = GameObject::Find("Canvas/Label")->GetComponent<Text>();
  for (const auto& c : cases) {
    label->SetText(c.text);
    world.Step(1.0F / 60.0F);
    const auto all = label->AllGlyphs();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const PlacedGlyph& g) { return g.character == c.character; });
    ASSERT_NE(found, all.end()) << c.text;
    EXPECT_EQ(found->font, emoji) << c.text;
    EXPECT_NE(found->glyph, Font::kMissingGlyph) << c.text;
    const Matrix4 toWorld = label->GetTransform().LocalToWorldMatrix();
    const Rect quad = found->Quad();
    const Vector4 low = toWorld * Vector4(quad.x, quad.y, 0, 1);
    const Vector4 high = toWorld * Vector4(quad.XMax(), quad.YMax(), 0, 1);
    const RenderedFrame frame = Render();
    EXPECT_GT(frame.CountDifferent(low.x, low.y, high.x, high.y, kBackdrop), 40) << c.text;
  }
}

// A grid of cells, each with a picture of its own colour and a label over its top, inside a window that
// masks the grid: the top three rows show, the bottom row lies wholly outside the window.
TEST(UiRendererBatching, ManyPicturesShareFewCallsAndEachCellShowsItsOwn) {
  constexpr int kColumns = 5;
  constexpr int kRows = 4;
  const auto pictures = std::filesystem::path(::testing::TempDir()) / "velmora-ui-batching";
  std::filesystem::create_directories(pictures);
  auto colourOf = [](int cell) { return Rgb{40 + cell * 9, 220 - cell * 8, (cell * 53) % 200}; };
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    const Rgb c = colourOf(cell);
    std::vector<std::uint8_t> rgba;
    for (int pixel = 0; pixel < 4; ++pixel)
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                               static_cast<std::uint8_t>(c.b), 255});
    ASSERT_TRUE(Gl::WritePng((pictures / ("cell" + std::to_string(cell) + ".png")).string(), 2, 2, rgba));
  }
  Screen::SetSize(540, 960);
  AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets", pictures});
  Pictures::Clear();
  World world;
  GameObject* canvas = world.CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* backdrop = world.CreateGameObject("Backdrop", &canvas->GetTransform());
  RectTransform::Of(*backdrop).Stretch();
  backdrop->AddComponent<Image>()->color = Color(1.0F, 0.96F, 0.91F, 1.0F);
  // The window spans canvas y -200 to 400; the rows stand at 300, 100, -100 and -300, 160 units tall.
  GameObject* window = world.CreateGameObject("Window", &canvas->GetTransform());
  RectTransform::Of(*window).sizeDelta = {1000, 600};
  RectTransform::Of(*window).SetAnchoredPosition({0, 100});
  window->AddComponent<Image>();
  window->AddComponent<Mask>()->showMaskGraphic = false;
  std::vector<GameObject*> cells;
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    GameObject* object = world.CreateGameObject("Cell", &window->GetTransform());
    auto& rect = RectTransform::Of(*object);
    rect.sizeDelta = {160, 160};
    rect.SetAnchoredPosition({-400.0F + static_cast<float>(cell % kColumns) * 200.0F,
                              200.0F - static_cast<float>(cell / kColumns) * 200.0F});
    object->AddComponent<Image>()->SetPicture("cell" + std::to_string(cell) + ".png");
    GameObject* label = world.CreateGameObject("Label", &object->GetTransform());
    auto& labelRect = RectTransform::Of(*label);
    labelRect.Stretch();
    labelRect.anchorMin = {0.0F, 0.75F};
    auto* text = label->AddComponent<Text>();
    text->text = "金币" + std::to_string(cell);
    text->fontSize = 28;
    cells.push_back(object);
  }
  world.Step(1.0F / 60.0F);
  const auto frame = RenderWorld(world, 540, 960);
  ASSERT_TRUE(frame) << "no graphics device (run under xvfb-run, or with SDL's offscreen driver)";
  const Rgb backdropColour{255, 245, 232};
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    const Rect r = cells[static_cast<size_t>(cell)]->GetComponent<RectTransform>()->ScreenRect();
    const bool insideWindow = cell / kColumns < 3;
    const Rgb expected = insideWindow ? colourOf(cell) : backdropColour;
    // Below the label, where only the picture is.
    const Vector2 at(r.x + r.width * 0.5F, r.y + r.height * 0.35F);
    EXPECT_TRUE(frame->At(at.x, at.y).Near(expected, 2)) << "cell " << cell << ": " << frame->At(at.x, at.y);
    if (insideWindow) {
      EXPECT_GT(frame->CountDifferent(r.x, r.y + r.height * 0.75F, r.XMax(), r.YMax(), colourOf(cell), 24), 20)
          << "the label of cell " << cell;
    }
  }
  Gl::RenderDevice* device = Gl::RenderDevice::Acquire();
  ASSERT_NE(device, nullptr);
  const auto stats = device->Renderer().Render(world, 540, 960);
  // The backdrop, the window's shape, its fifteen pictures and labels in two calls of eight pictures at
  // the most, and the shape taken out again; the row outside the window costs nothing.
  EXPECT_LE(stats.uiDrawCalls, 5);
  std::filesystem::remove_all(pictures);
}

TEST_F(UiRendererTest, ScreenOfImagesAndTextsTakesAFewDrawCalls) {
  auto& canvas = GameObject::Find("Canvas")->GetTransform();
  for (int i = 0; i < 60; ++i) {
    GameObject* cell = world.CreateGameObject("Cell", &canvas);
    auto& rect = RectTransform::Of(*cell);
    rect.sizeDelta = {80, 80};
    rect.SetAnchoredPosition(
        {-480.0F + static_cast<float>(i % 10) * 100.0F, -900.0F + static_cast<float>(i / 10) * 100.0F});
    cell->AddComponent<Image>()->color = Color(1.0F, 0.78F, 0.24F, 1.0F);
    GameObject* label = world.CreateGameObject("Count", &cell->GetTransform());
    RectTransform::Of(*label).Stretch();
    auto* text = label->AddComponent<Text>();
    text->text = "金币 " + std::to_string(i);
    text->fontSize = 32;
  }
  world.Step(1.0F / 60.0F);
  Gl::RenderDevice* device = Gl::RenderDevice::Acquire();
  ASSERT_NE(device, nullptr);
  const auto stats = device->Renderer().Render(world, 540, 960);
  // Plain images and texts share one batch; the picture and the masks break it a few times.
  EXPECT_LE(stats.uiDrawCalls, 12);
  EXPECT_GE(stats.uiDrawCalls, 3);
}

}  // namespace
}  // namespace Velmora::Tests
