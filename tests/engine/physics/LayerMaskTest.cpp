// Layer masks written in data: a list of layer names or the mask's number;
// a name that is no layer is an error naming it.
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/LayerMask.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Engine;

struct MaskCase {
  const char* json;
  std::uint32_t value;
  const char* error;  // part of the message, or "" for none
};

TEST(LayerMaskTest, ReadsNamesOrANumberAndNamesWhatIsWrong) {
  const MaskCase cases[] = {
      {R"(["Default"])", 1U, ""},
      {R"(["Default", "UI"])", 1U | (1U << 5U), ""},
      {R"([])", 0U, ""},
      {R"(6)", 6U, ""},
      {R"(["Default", "NoSuchLayer"])", 1U, "unknown layer \"NoSuchLayer\""},
      {R"([3])", 0U, "expected a layer name"},
      {R"("Default")", 0U, "expected a list of layer names"},
      {R"(-1)", 0U, "expected a list of layer names"},
  };
  for (const MaskCase& c : cases) {
    LoadReport report;
    ReadContext ctx("test.json", report);
    LayerMask mask;
    FieldCodec<LayerMask>::Read(Json::parse(c.json), mask, ctx);
    EXPECT_EQ(mask.value, c.value) << c.json;
    if (*c.error == '\0') {
      EXPECT_TRUE(report.Ok()) << c.json << ": " << report.ToString();
    } else {
      ASSERT_FALSE(report.Ok()) << c.json;
      EXPECT_NE(report.Errors()[0].message.find(c.error), std::string::npos) << report.ToString();
    }
  }
}

TEST(LayerMaskTest, ContainsOnlyItsLayers) {
  const LayerMask mask{(1U << 0U) | (1U << 8U)};
  EXPECT_TRUE(mask.Contains(0));
  EXPECT_TRUE(mask.Contains(8));
  EXPECT_FALSE(mask.Contains(2));
  EXPECT_FALSE(mask.Contains(-1));
  EXPECT_FALSE(mask.Contains(32));
}

}  // namespace
}  // namespace Velmora::Tests
