#include "taskmanage/TaskMaterial.h"

#include <cstdint>

#include "data/GameInfo.h"
#include "taskmanage/TaskSetup.h"
#include "gamescene.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/session.h"

namespace {

int popInt(CTaskEvent& event) { return static_cast<int>(reinterpret_cast<intptr_t>(event.popData())); }

// Robbery by a player of VIP level 3 or more skips the battle playback.
constexpr int kJumpBattleVip = 3;

}  // namespace

CTaskMaterial* CTaskMaterial::autoSetup() { return registerTask(new CTaskMaterial()); }

CTaskBagMaterial* CTaskBagMaterial::autoSetup() { return registerTask(new CTaskBagMaterial()); }

void CTaskMaterial::upData(CTaskEvent& event) {
    switch (event.getEventId()) {
        case 49:
            gameScene::beginRequest()->snToGetMaterialInfo();
            break;
        case 51:
            gameScene::beginRequest()->snToGetMaterialPlayerInfo(static_cast<short>(popInt(event)));
            break;
        case 53: {
            GameInfo* info = GameInfo::getInstance();
            info->setJumpBettle(info->getPlayerInfo().vip >= kJumpBattleVip);
            const int player = popInt(event);
            const auto* nick = static_cast<const char*>(event.popData());
            const int material = popInt(event);
            const std::string gbk = utf8ToGbk(nick ? nick : "");
            gameScene::beginRequest()->snToGetRobberyMaterialResult(player, gbk.c_str(), static_cast<short>(material));
            break;
        }
        case 55: {
            const int first = popInt(event);
            const int second = popInt(event);
            gameScene::beginRequest()->snToGetCombineMaterial(static_cast<short>(first), static_cast<short>(second));
            break;
        }
        default:
            return;
    }
    finish();
}
