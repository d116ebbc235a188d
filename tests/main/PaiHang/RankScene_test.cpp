#include "../ScenesTestSupport.h"
#include "main/PaiHang/RankScene.h"

namespace {

using velkor::CRankScene;

TEST_F(ScenesTest, ARankPageHoldsWhatIsLeftAfterTheEarlierPages) {
    auto* rank = fresh<CRankScene>();
    // Before any reply.
    EXPECT_EQ(rank->getRankKind(), 1);
    EXPECT_EQ(rank->getMyRank(), 0);
    EXPECT_EQ(rank->getRankTotalNum(), 100);
    EXPECT_EQ(rank->getRankPage(), 1);
    EXPECT_EQ(rank->getPageItemCount(), 10);
    struct Case {
        int total, page, rows;
    };
    const Case cases[] = {
        {25, 1, 10}, {25, 3, 5},  {30, 3, 10},  // a full last page holds ten, not none
        {30, 4, 0},  {0, 1, 0},   {7, 1, 7},
        {2147483647, 214748365, 7},  // no overflow at the far end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " page " + std::to_string(c.page));
        rank->setRankTotalNum(c.total);
        rank->setRankPage(c.page);
        EXPECT_EQ(rank->getPageItemCount(), c.rows);
    }
    // The rows shown are always those of kind 1.
    rank->setRankKind(3);
    EXPECT_EQ(rank->getRankInfo(), &GameInfo::getInstance()->getRankInfo(1));
}

}  // namespace
