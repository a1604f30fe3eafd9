// A scratch list comes empty, is its own while it lives (nested ones too),
// and hands its room on to the next one, so that code run every frame can
// keep copies without taking memory each time.
#include <gtest/gtest.h>

#include "engine/core/ScratchList.h"

namespace Velmora::Tests {
namespace {

using Engine::ScratchList;

TEST(ScratchListTest, NestedListsAreSeparateAndEachComesEmpty) {
  ScratchList<int> outer;
  outer->assign({1, 2, 3});
  {
    ScratchList<int> inner;
    EXPECT_TRUE(inner->empty());
    inner->push_back(9);
    EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
  }
  EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
  ScratchList<int> after;  // gets the inner list's room back, emptied
  EXPECT_TRUE(after->empty());
}

TEST(ScratchListTest, AListGivenBackKeepsItsRoomForTheNextOne) {
  const int* buffer = nullptr;
  {
    ScratchList<int> first;
    first->resize(500, 7);
    buffer = first->data();
  }
  ScratchList<int> second;
  EXPECT_TRUE(second->empty());
  EXPECT_GE(second->capacity(), 500U);
  second->resize(500);
  EXPECT_EQ(second->data(), buffer);  // the same memory: nothing was taken from the heap
  EXPECT_EQ((*second)[0], 0);         // and nothing left over from the first list
}

}  // namespace
}  // namespace Velmora::Tests
