#include "RoadTestSupport.h"

#include "framework/GameMoveStringLayerPlus.h"
#include "login/NickScene.h"
#include "main/MainBackLayer.h"
#include "main/ShouYe/ShouYeScene.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/Commands.h"

namespace {

int16_t i16At(const std::vector<char>& f, size_t at) {
    return static_cast<int16_t>((static_cast<uint8_t>(f[at]) << 8) | static_cast<uint8_t>(f[at + 1]));
}

std::string historyTail(int n) {
    GameInfo* info = GameInfo::getInstance();
    std::string out;
    // The history is read back by popping a copy's worth of entries.
    std::vector<int> ids;
    const unsigned size = info->getSceneHistorySize();
    for (unsigned i = 0; i < size; ++i) {
        ids.push_back(info->getLastSceneID());
        info->popSceneID();
    }
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) info->pushSceneID(*it), info->pushSceneID(*it);
    for (int i = std::max(0, static_cast<int>(ids.size()) - n); i < static_cast<int>(ids.size()); ++i)
        out += (out.empty() ? "" : " ") + std::to_string(ids[ids.size() - 1 - i]);
    return out;
}

}  // namespace

TEST_F(RoadTest, KnownPlayerGoesFromSignInThroughLoadingToHome) {
    knownPlayer("老玩家");
    signInAndEnter();
    ASSERT_TRUE(framesUntil([&] { return sceneId() == kSceneShouYe; })) << sceneId() << eventsSeen();
    for (int e : {7, 8, 9, 13, 15}) EXPECT_TRUE(EventLog::saw(e)) << e;
    EXPECT_FALSE(EventLog::saw(kEventLoginNewPlayer));
    EXPECT_EQ(sentCount(kCmdSetNick), 0);
    EXPECT_EQ(std::string(GameInfo::getInstance()->getPlayerInfo().nick), "老玩家");
    EXPECT_EQ(GameInfo::getInstance()->getPlayerInfo().allpower, 1200);
}
