// The frame's draw list read from a scene: what is drawn, what is left out,
// and the order of blended objects.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

// Builds small worlds of quads, or loads a scene file, and checks the draw lists that
// RenderQueue::Build makes from a world and a view. AddQuad fills the world, View gives the fixed
// camera, and Names turns a draw list into object names that can be compared in order. Picking
// goes through the same world and view, with a screen point turned into a ray. The material tests
// at the end need no world: they check how named parameters map to fields and what makes a
// material blended.
class RenderQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { AssetDatabase::Initialize({std::filesystem::path(VELMORA_TEST_FIXTURES) / "assets"}); }

  // Hands back the renderer so that a test can still change its order, mode, layer or parent
  // before the queue is built.
  MeshRenderer* AddQuad(const std::string& name, Vector3 position, Color color) {
    GameObject* object = world.CreateGameObject(name);
    object->GetTransform().SetPosition(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(PrimitiveType::Quad);
    renderer->GetMaterial().color = color;
    return renderer;
  }
  // Keeps the order of the list, so comparing names checks the sorting as well as the contents.
  static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.renderer->Name());
    return names;
  }
  // Looks along +z from z = -10, so an object's depth is its z plus 10 and the visible range ends
  // at z = 90. The aspect 0.5625 is 540 / 960, the screen size the picking test uses.
  RenderView View() const {
    return RenderView::Perspective({0, 0, -10}, QuaternionIdentity(), 60.0F, 0.5625F, 0.3F, 100.0F);
  }

  World world;
};

TEST_F(RenderQueueTest, SceneFileAuthorsRenderersLightAndLook) {
  ASSERT_TRUE(world.LoadSceneNow("RenderShapes"));
  auto* box = GameObject::Find("Box")->GetComponent<MeshRenderer>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Mesh().primitive, PrimitiveType::Box);
  EXPECT_EQ(box->GetMaterial().color.ToHex(), "#FF5C8AFF");
  auto* picture = GameObject::Find("Picture")->GetComponent<MeshRenderer>();
  EXPECT_EQ(picture->GetMaterial().picture.name, "quadrants.png");
  EXPECT_TRUE(picture->GetMaterial().unlit);

  const Lighting lighting = Lighting::Of(world);
  EXPECT_EQ(lighting.ambient, Color::Black());
  EXPECT_EQ(lighting.backgroundTop.ToHex(), "#204060FF");
  EXPECT_NEAR(lighting.direction.z, 1.0F, 1e-6F);  // the light's forward

  const RenderQueue queue = RenderQueue::Build(world, View());
  // The inactive sphere is not drawn; the faded quad goes with the blended ones.
  EXPECT_EQ(Names(queue.Blended()), std::vector<std::string>{"Veil"});
  // Checked by name as well as by the count below, which alone could not tell which six objects
  // were kept.
  for (const auto& name : Names(queue.Opaque())) EXPECT_NE(name, "Hidden");
  EXPECT_EQ(queue.Opaque().size(), 6U);
}

TEST_F(RenderQueueTest, BlendedObjectsComeFarthestFirstAndTiesFollowTheSortingOrder) {
  AddQuad("Near", {0, 0, -2}, {1, 1, 1, 0.5F});
  AddQuad("Far", {0, 0, 4}, {1, 1, 1, 0.5F});
  MeshRenderer* over = AddQuad("Middle Over", {0, 0, 1}, {1, 1, 1, 0.5F});
  // This quad is created before its equal at the same depth, so creation order alone would list it
  // first. The higher sorting order moves it behind "Middle" in the list, which means it is drawn
  // over it.
  over->SetSortingOrder(2);
  AddQuad("Middle", {0, 0, 1}, {1, 1, 1, 0.5F});
  // Full alpha: only the render mode set below makes this quad blended.
  MeshRenderer* explicitMode = AddQuad("Transparent Mode", {0, 0, 2}, Color::White());
  explicitMode->GetMaterial().renderMode = RenderMode::Transparent;
  AddQuad("Solid", {0, 0, 3}, Color::White());

  const RenderQueue queue = RenderQueue::Build(world, View());
  // Depths from the camera are 14, 12, 11, 11 and 8. "Solid" at 13 would fall between the first
  // two if opaque quads were let in.
  EXPECT_EQ(Names(queue.Blended()),
            (std::vector<std::string>{"Far", "Transparent Mode", "Middle", "Middle Over", "Near"}));
  EXPECT_EQ(Names(queue.Opaque()), std::vector<std::string>{"Solid"});
}

TEST_F(RenderQueueTest, LeavesOutWhatCannotBeSeenOrIsSwitchedOff) {
  AddQuad("Seen", {0, 0, 0}, Color::White());
  AddQuad("Behind The Camera", {0, 0, -20}, Color::White());
  AddQuad("Far Left", {-100, 0, 0}, Color::White());
  AddQuad("Beyond The Far Plane", {0, 0, 200}, Color::White());
  AddQuad("Disabled", {0, 0, 0}, Color::White())->SetEnabled(false);
  MeshRenderer* child = AddQuad("Child Of Inactive", {0, 0, 0}, Color::White());
  GameObject* parent = world.CreateGameObject("Parent");
  // The child's own active flag stays untouched; it drops out only because its parent is switched
  // off.
  child->GetTransform().SetParent(&parent->GetTransform());
  parent->SetActive(false);

  AddQuad("Layer The Camera Skips", {0, 0, 0}, Color::White())->GetGameObject().SetLayer(5);
  RenderView view = View();
  // Clears bit 5 alone, so the quads on other layers still pass the mask.
  view.cullingMask = ~(1U << 5);
  const RenderQueue queue = RenderQueue::Build(world, view);
  EXPECT_EQ(Names(queue.Opaque()), std::vector<std::string>{"Seen"});
  // Only the three quads outside the view count as culled: behind the camera, far to the left and
  // past the far plane. The disabled one, the inactive child and the masked layer are left out
  // without being counted.
  EXPECT_EQ(queue.CulledCount(), 3);
}

TEST_F(RenderQueueTest, PickFindsTheNearestRendererUnderARay) {
  AddQuad("Back", {0, 0, 5}, Color::White())->GetTransform().SetLocalScale({4, 4, 1});
  AddQuad("Front", {0, 0, 0}, Color::White());
  const RenderView view = View();
  const Vector2 screen(540, 960);
  const auto centre = view.WorldToScreen({0, 0, 0}, screen);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 270.0F, 1e-3F);
  EXPECT_NEAR(centre->y, 480.0F, 1e-3F);
  EXPECT_EQ(PickRenderer(world, view.ScreenPointToRay({270, 480}, screen))->Name(), "Front");
  // Off the small quad but on the big one behind it.
  const auto edge = view.WorldToScreen({1.5F, 0, 5}, screen);
  // The ray reaches x = 1.5 at depth 15, so at the front quad's depth of 10 it passes x = 1.0,
  // beside that quad.
  EXPECT_EQ(PickRenderer(world, view.ScreenPointToRay({edge->x, edge->y}, screen))->Name(), "Back");
  EXPECT_EQ(PickRenderer(world, view.ScreenPointToRay({2, 2}, screen)), nullptr);
}

// One parameter name and which of the two material fields, if either, a colour set under it should
// land in.
struct ColorNameCase {
  const char* name;
  bool storedAsColor;
  bool storedAsEmission;
};

TEST(MaterialTest, NamedParametersReachTheFieldsTheRendererReads) {
  const ColorNameCase cases[] = {
      {"_Color", true, false}, {"_EmissionColor", false, true}, {"_LineColor", false, false}};
  for (const auto& c : cases) {
    // A fresh material for each name, so a colour stored by an earlier case cannot satisfy a later
    // one.
    Material material;
    const Color value{0.1F, 0.2F, 0.3F, 0.4F};
    material.SetColor(c.name, value);
    EXPECT_EQ(material.color == value, c.storedAsColor) << c.name;
    EXPECT_EQ(material.emission == value, c.storedAsEmission) << c.name;
    // Holds for "_LineColor" too: a name that matches neither field is still kept and can be read
    // back.
    EXPECT_EQ(material.GetColor(c.name), value) << c.name;
    EXPECT_TRUE(material.HasColor(c.name));
  }
  Material material;
  EXPECT_FALSE(material.HasColor("_Other"));
  EXPECT_FALSE(material.HasFloat("_LineY"));
  // The second argument is what comes back for a name that was never set.
  EXPECT_FLOAT_EQ(material.GetFloat("_LineY", -1.0F), -1.0F);
  material.SetFloat("_LineY", 0.25F);
  EXPECT_FLOAT_EQ(material.GetFloat("_LineY"), 0.25F);
  material.SetTexture("_MainTex", FileRef{"quadrants.png"});
  EXPECT_EQ(material.picture.name, "quadrants.png");
}

TEST(MaterialTest, BlendedWhenTransparentOrFaded) {
  Material material;
  EXPECT_FALSE(material.IsBlended());
  material.color.a = 0.5F;
  EXPECT_TRUE(material.IsBlended());
  // Back to opaque, so the next check depends on the render mode alone.
  material.color.a = 1.0F;
  material.renderMode = RenderMode::Transparent;
  EXPECT_TRUE(material.IsBlended());
}

}  // namespace
}  // namespace Velmora::Tests
