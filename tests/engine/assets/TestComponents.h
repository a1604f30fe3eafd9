// Components and tables used by the data tests and the fixture assets.
#pragma once

#include <array>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"

namespace Velmora::Tests {

// Gives the data tests types that cover many kinds of file value: references, lists, numbers,
// text, a color, a prefab name and an enum. Each Describe ties a file key to a member, and a key
// without a Field call, such as colour on Test.Linker, is reported as unknown. TestTable nests
// TestRow, which yields error paths like rows[0].value.
class Linker : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> target;
  Engine::Ref<Linker> peer;
  std::vector<Engine::Ref<Engine::Transform>> points;
  int count = 0;
  std::string label;
  Engine::Color tint;
  Engine::PrefabRef spawn;

  static void Describe(Engine::Fields<Linker>& f) {
    f.Field("target", &Linker::target)
        .Field("peer", &Linker::peer)
        .Field("points", &Linker::points)
        .Field("count", &Linker::count)
        .Field("label", &Linker::label)
        .Field("tint", &Linker::tint)
        .Field("spawn", &Linker::spawn);
  }
};

enum class TestFace { Base, Smile, Upset };

struct TestRow {
  std::string name;
  int value = 0;
  TestFace face = TestFace::Base;
  static void Describe(Engine::Fields<TestRow>& f) {
    f.Field("name", &TestRow::name).Field("value", &TestRow::value).Field("face", &TestRow::face);
  }
};

struct TestTable {
  std::string title;
  std::vector<TestRow> rows;
  static void Describe(Engine::Fields<TestTable>& f) {
    f.Field("title", &TestTable::title).Field("rows", &TestTable::rows);
  }
};

}  // namespace Velmora::Tests

template <>
struct Velmora::Engine::EnumNames<Velmora::Tests::TestFace> {
  // Must follow the enumerators' order: index 1, Smile, is TestFace::Smile.
  static constexpr std::array names{"Base", "Smile", "Upset"};
};
