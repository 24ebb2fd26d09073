// The lists of the game's state keep their first elements in themselves and
// the rest on the heap: copies, moves and growth keep every element.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "smalllist.h"

namespace small_list_test {

namespace {

using List = SmallList<int, 2>;

List filled(int n) {
  List l;
  for (int i = 0; i < n; ++i) l.push_back(i * 7);
  return l;
}

std::vector<int> as_vector(const List& l) {
  return std::vector<int>(l.begin(), l.end());
}

TEST(SmallList, CopiesMovesAndGrowthKeepEveryElement) {
  // In itself, just full, and on the heap after one and after two growths.
  for (int n : {0, 1, 2, 3, 5, 9}) {
    std::vector<int> want;
    for (int i = 0; i < n; ++i) want.push_back(i * 7);
    const List original = filled(n);
    EXPECT_EQ(as_vector(original), want) << n;
    EXPECT_EQ(original.size(), want.size()) << n;
    EXPECT_EQ(original.empty(), n == 0) << n;

    List copy(original);
    copy.push_back(-1);  // the copy has storage of its own
    EXPECT_EQ(as_vector(original), want) << n;

    List moved(std::move(copy));
    want.push_back(-1);
    EXPECT_EQ(as_vector(moved), want) << n;
    EXPECT_TRUE(copy.empty()) << n;  // NOLINT(bugprone-use-after-move): a moved list is empty
    copy.push_back(4);
    EXPECT_EQ(as_vector(copy), std::vector<int>{4}) << n;

    // Assigned over lists that hold elements of their own, in itself and on the heap.
    for (int over : {1, 4}) {
      List target = filled(over);
      target = moved;
      EXPECT_EQ(as_vector(target), want) << n << " over " << over;
      List taken = filled(over);
      taken = std::move(target);
      EXPECT_EQ(as_vector(taken), want) << n << " over " << over;
      taken[0] = 99;
      EXPECT_EQ(taken[0], 99) << n;
      EXPECT_EQ(as_vector(moved), want) << n;
    }
  }
}

}  // namespace

}  // namespace small_list_test
