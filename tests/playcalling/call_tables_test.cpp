/*
 * Checks that route_position gives the same index as a front-to-back search of the list from
 * route_list, and -1 for a route the list lacks. The second test pins some lists, a length and
 * places to known values.
 */
#include "playcalling/call_tables.h"

#include <gtest/gtest.h>

namespace {

// The place of a route as a scan of the list finds it.
int scanned_place(int route_class, int pass_category, int code) {
    const route_list_s list = route_list(route_class, pass_category);
    for (int i = 0; i < list.count; ++i)
        if (list.codes[i] == code) return i;
    return -1;
}

}  // namespace

TEST(RouteLists, PlacesAgreeWithAScanOfEveryList) {
    // Out-of-range classes and categories fall back as the lists themselves do.
    for (int cls = -1; cls <= 3; ++cls)
        for (int cat = -1; cat <= 3; ++cat)
            for (int code = -2; code <= kNumRoutes + 3; ++code) {
                SCOPED_TRACE(testing::Message() << cls << " " << cat << " " << code);
                // The codes run from -2 to past kNumRoutes, so the -1 answer is compared as well
                // as the places found.
                EXPECT_EQ(route_position(cls, cat, code), scanned_place(cls, cat, code));
            }
}

TEST(RouteLists, ListsByClassAndCategory) {
    EXPECT_EQ(route_list(kClassBack, kPassShort).codes, RB_sp_patterns);
    EXPECT_EQ(route_list(kClassTightEnd, kPassMedium).count, 5);
    EXPECT_EQ(route_list(kClassWideReceiver, kPassMedium).codes, WR_mp_patterns);
    // Class 7 gets the wide receivers' list, and category 9 below gets the long-pass list.
    EXPECT_EQ(route_list(7, kPassShort).codes, WR_sp_patterns);
    EXPECT_EQ(route_list(kClassBack, 9).codes, RB_lp_patterns);
    EXPECT_EQ(route_position(kClassWideReceiver, kPassMedium, kRouteCross), 6);
    EXPECT_EQ(route_position(kClassBack, kPassLong, kRouteFly), 0);
    EXPECT_EQ(route_position(kClassBack, kPassLong, kRouteHookAndGo), -1);
}
