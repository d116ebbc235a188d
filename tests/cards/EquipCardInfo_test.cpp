/*
 * Checks CEquipCardInfo::setFateInfo, which lays out an equipment's fates from fixture.fates as
 * evenly spaced rows ordered by id, each paired with the name of its first member. The panel grows
 * taller than its top row and is 610 wide. An equipment without fates leaves the panel empty and
 * zero high.
 */
#include "cards/EquipCardInfo.h"

#include "CCLabelTTF.h"
#include "CardsTestSupport.h"

using namespace cocos2d;
using cards_test::CardsTest;

namespace {

using EquipCardInfoTest = CardsTest;

// Ids are given as 12, 5, 7, 9; the expected order from the top is 5, 9, 12. Fate 7 has an empty
// member list, so it gets no row.
TEST_F(EquipCardInfoTest, FatesAreRowsFromTheSmallestIdAtTheTopUnderTheHeading) {
    lua("fixture.fates = { [2001] = { {12, 'third', '1003'}, {5, 'first', '1001,1002'}, {7, 'nobody', ''},"
        "{9, 'second', '1002'} } }");
    velkor::CEquipCardInfo* panel = velkor::CEquipCardInfo::create();
    panel->setFateInfo(2001);

    std::vector<float> ys;
    for (const char* name : {"first", "second", "third"}) {
        CCNode* label = cards_test::labelWith(panel, name);
        ASSERT_NE(label, nullptr) << name;
        ys.push_back(label->getPositionY());
    }
    EXPECT_GT(ys[0], ys[1]);
    EXPECT_GT(ys[1], ys[2]);
    EXPECT_EQ(ys[0] - ys[1], ys[1] - ys[2]);
    EXPECT_EQ(cards_test::labelWith(panel, "nobody"), nullptr) << "a fate without members has no owner to show";
    // The owners are the first members.
    EXPECT_NE(cards_test::labelWith(panel, "G1001"), nullptr);
    EXPECT_NE(cards_test::labelWith(panel, "G1003"), nullptr);
    // G1002 is the only member of fate 9, so it sits exactly one row spacing below G1001, the
    // owner of fate 5.
    EXPECT_EQ(cards_test::labelWith(panel, "G1002")->getPositionY(), cards_test::labelWith(panel, "G1001")->getPositionY() - (ys[0] - ys[1]));
    EXPECT_GT(panel->getContentSize().height, ys[0]);
    EXPECT_EQ(panel->getContentSize().width, 610);
}

TEST_F(EquipCardInfoTest, AnEquipmentWithoutFatesAddsNothing) {
    velkor::CEquipCardInfo* panel = velkor::CEquipCardInfo::create();
    panel->setFateInfo(2005);
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    EXPECT_EQ(panel->getContentSize().height, 0);
}

}  // namespace
