// A renderer's material parameters set by name and read back, as a headless
// test sees them: the main picture and pictures under other names.
#include <gtest/gtest.h>

#include "engine/render/Material.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

TEST(MaterialTest, TexturesSetByNameReadBack) {
  Material material;
  EXPECT_FALSE(material.HasTexture("_MainTex"));
  EXPECT_FALSE(material.GetTexture("_MainTex"));

  material.SetTexture("_MainTex", FileRef{"can_blue.png"});
  EXPECT_EQ(material.picture.name, "can_blue.png") << "the main texture is the picture that is drawn";
  EXPECT_EQ(material.GetTexture("_MainTex").name, "can_blue.png");
  EXPECT_TRUE(material.HasTexture("_MainTex"));

  material.SetTexture("_DetailTex", FileRef{"label.png"});
  EXPECT_EQ(material.GetTexture("_DetailTex").name, "label.png");
  EXPECT_EQ(material.picture.name, "can_blue.png") << "another name leaves the drawn picture alone";
  EXPECT_FALSE(material.HasTexture("_BumpMap"));
  EXPECT_EQ(material.GetTexture("_BumpMap").name, "");

  material.SetTexture("_MainTex", FileRef{"can_red.png"});
  EXPECT_EQ(material.GetTexture("_MainTex").name, "can_red.png");
}

}  // namespace
}  // namespace Velmora::Tests
