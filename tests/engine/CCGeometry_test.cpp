/*
 * Checks that a rect's point test counts its edges as inside: r spans x 10 to 40 and y 20 to 60,
 * so 40.1 and 60.1 fall outside.
 */
#include "cocos2d.h"

#include <gtest/gtest.h>

using namespace cocos2d;

TEST(Rect, ContainsPointIsInclusiveOnEveryEdge) {
    const CCRect r(10, 20, 30, 40);
    struct Case { CCPoint p; bool inside; };
    const Case cases[] = {
        {ccp(10, 20), true}, {ccp(40, 60), true}, {ccp(25, 40), true},
        {ccp(9.9f, 30), false}, {ccp(40.1f, 30), false}, {ccp(20, 60.1f), false},
    };
    for (const auto& c : cases) EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}
