/*
 * Turns material and rival events into server requests. CTaskMaterial sends one request for each
 * event it handles and then ends; it takes its numbers from the event's items, carried in
 * pointer-sized slots. CTaskTongQueTai sends a challenge on any of the three challenge events. On
 * 57 it instead looks up the rival's name in the data of the running scene and opens the rival
 * dialog with that name.
 */
#include "taskmanage/TaskMaterial.h"

#include <cstdint>
#include <string>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "taskmanage/TaskSetup.h"
#include "gamescene.h"
#include "taskmanage/TaskScreens.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/session.h"

namespace {

// The int travels as the bits of the pointer, and an absent item pops as null and so reads as 0.
int popInt(CTaskEvent& event) { return static_cast<int>(reinterpret_cast<intptr_t>(event.popData())); }

// Robbery by a player of VIP level 3 or more skips the battle playback.
constexpr int kJumpBattleVip = 3;

}  // namespace

CTaskMaterial* CTaskMaterial::autoSetup() { return registerTask(new CTaskMaterial()); }

CTaskBagMaterial* CTaskBagMaterial::autoSetup() { return registerTask(new CTaskBagMaterial()); }

void CTaskMaterial::upData(CTaskEvent& event) {
    switch (event.getEventId()) {
        case kEventMaterialList:
            gameScene::beginRequest()->snToGetMaterialInfo();
            break;
        case kEventMaterialHolders:
            gameScene::beginRequest()->snToGetMaterialPlayerInfo(static_cast<short>(popInt(event)));
            break;
        case kEventMaterialRob: {
            GameInfo* info = GameInfo::getInstance();
            info->setJumpBettle(info->getPlayerInfo().vip >= kJumpBattleVip);
            // Items are popped in push order: player id, nickname, material id. The nickname is
            // converted to GBK and held in gbk until the call returns.
            const int player = popInt(event);
            const auto* nick = static_cast<const char*>(event.popData());
            const int material = popInt(event);
            const std::string gbk = utf8ToGbk(nick ? nick : "");
            gameScene::beginRequest()->snToGetRobberyMaterialResult(player, gbk.c_str(), static_cast<short>(material));
            break;
        }
        case kEventMaterialCombine: {
            const int first = popInt(event);
            const int second = popInt(event);
            gameScene::beginRequest()->snToGetCombineMaterial(static_cast<short>(first), static_cast<short>(second));
            break;
        }
        // Any other event returns without finishing, so the task keeps waiting. Each handled event
        // ends the task after its request.
        default:
            return;
    }
    finish();
}

// ---- rival task ----

namespace {

// Numbers 10 to 26 address the top-ten list from entry number - 17, any
// other number the near list from entry number - 1. An entry that does not
// exist gives no name.
template <typename List>
const char* nickAt(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].nick : nullptr;
}

// For example, number 20 reads index 3 of a top-ten list, and number 5 reads index 4 of the near
// list. The world case takes both ranges from the world top-ten list.
const char* tongQueTaiNick(int number, bool world) {
    GameInfo* info = GameInfo::getInstance();
    const bool top = number >= 10 && number <= 26;
    if (world) return nickAt(info->getWorldTQTTenPlayerInfoVec(), top ? number - 17 : number - 1);
    return top ? nickAt(info->getTQTTenPlayerInfoVec(), number - 17) : nickAt(info->getTQTNearPlayerInfoVec(), number - 1);
}

}  // namespace

CTaskTongQueTai* CTaskTongQueTai::autoSetup() { return registerTask(new CTaskTongQueTai()); }

void CTaskTongQueTai::upData(CTaskEvent& event) {
    const int id = event.getEventId();
    if (id == kEventRivalChallenge || id == kEventRivalFightNow || id == kEventRivalChallengeRow) {
        // The rival's id is the only item, and the task ends right after the request.
        gameScene::beginRequest()->snToGetRankChallengeResult(popInt(event));
        finish();
        return;
    }
    if (id != kEventRivalShown) return;
    // The task is finished before the lookup, so it ends on 57 even when no scene runs or no name
    // is found, and then no dialog opens.
    finish();
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    GameInfo* info = GameInfo::getInstance();
    int number = info->getTongquetainum();
    const int power = popInt(event);
    const int row = scene->onActiveSucceed();
    std::string nick;
    const char* found = nullptr;
    switch (scene->getSceneId()) {
        case kSceneTongQueTai:
            found = tongQueTaiNick(number, false);
            break;
        case kSceneCraftWorldTongQueTai:
            found = tongQueTaiNick(number, true);
            // In the world arena the playback is skipped only above VIP level 9.
            info->setJumpBettle(info->getPlayerInfo().vip > 9);
            break;
        case kSceneFriend:
            if (const velkor::FriendsListInfo* friends = scene->getFriendList();
                friends && row >= 0 && row < static_cast<int>(friends->list.size()))
                found = friends->list[static_cast<size_t>(row)].nickName;
            break;
        case kSceneRank:
            if (const velkor::RankListInfo* ranks = scene->getRankInfo()) {
                // Rank entries are keyed by position: page 2 and row 3 give 2*10+3-9 = 14.
                const auto it = ranks->ranks.find(scene->getRankPage() * 10 + row - 9);
                if (it != ranks->ranks.end()) found = it->second.nickName;
            }
            break;
        case kSceneCraftBoss: {
            auto& bosses = info->getWorldBossInfoVec();
            if (row >= 0 && row < static_cast<int>(bosses.size())) {
                found = bosses[static_cast<size_t>(row)].nick;
                info->setOtherLittleFriendLevel(bosses[static_cast<size_t>(row)].level);
            }
            break;
        }
        case kSceneCraftTower: {
            // number is replaced by the tower index, so the dialog receives that index instead of
            // the arena number.
            number = info->getTowerIndex();
            auto& tower = info->getTowerRankInfoVec();
            if (number >= 0 && number < static_cast<int>(tower.size())) {
                // The converted name lives in nick, which is declared before the switch, so found
                // stays valid until the dialog call.
                nick = gbkToUtf8(tower[static_cast<size_t>(number)].nick);
                found = nick.c_str();
            }
            break;
        }
        case kSceneXuanShang: {
            auto& bounties = info->getXuanShangRankInfo().list;
            const int wanted = info->getWantedIndex();
            if (wanted >= 0 && wanted < static_cast<int>(bounties.size())) {
                const auto& rival = bounties[static_cast<size_t>(wanted)];
                found = rival.tonick;
                // The bounty rival's level is also stored for the other player's battle card and
                // as the little-friend level.
                info->getOtherPlayerBattleCardInfo().setPlayerLevel(rival.theglevel);
                info->setOtherLittleFriendLevel(rival.theglevel);
            }
            break;
        }
        default:
            break;
    }
    // The dialog gets the number (the tower index in the tower scene), the power figure from the
    // event's item, and the name.
    if (found) velkor::TaskScreens::get().showRivalDialog(number, power, found);
}
