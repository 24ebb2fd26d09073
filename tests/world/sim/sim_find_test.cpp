// Finding placed mobiles and items by number: the n-th of that number in
// placing order.
#include <gtest/gtest.h>

#include "zedit.h"

namespace sim_find_test {

namespace {

TEST(SimFind, NthPlacedEntryOfANumber) {
  zone_data zone;
  ZoneRoom& room = ze_find_or_add_room(zone, 3001);
  // 3001 sits between the two 3000s, so a position counted over the whole list differs from one
  // counted over matches alone.
  for (int16_t nr : {3000, 3001, 3000}) {
    ze_add_mob(zone, room, 99, nr);
    ze_add_obj(zone, room, 99, nr);
  }
  struct Case {
    int n;
    int16_t nr;
    int position;
  };
  // The second 3000 is the third entry placed, hence position 2. An n past the last match, zero or
  // negative, or a number never placed, gives -1.
  const Case cases[] = {{1, 3000, 0},  {2, 3000, 2},   {3, 3000, -1}, {1, 3001, 1},
                        {0, 3000, -1}, {-1, 3000, -1}, {1, 3002, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(ze_FindNrMobRoom(c.n, c.nr, &room), c.position) << c.n << "." << c.nr;
    EXPECT_EQ(ze_FindNrItemRoom(c.n, c.nr, &room), c.position) << c.n << "." << c.nr;
  }
  // A null room also gives -1.
  EXPECT_EQ(ze_FindNrMobRoom(1, 3000, nullptr), -1);
  EXPECT_EQ(ze_FindNrItemRoom(1, 3000, nullptr), -1);
  EXPECT_EQ(ze_FindMobRoom(WorldFiles().mobiles, 1, "*", nullptr), -1);
  EXPECT_EQ(ze_FindItemRoom(WorldFiles().items, 1, "*", nullptr), -1);
}

}  // namespace

}  // namespace sim_find_test
