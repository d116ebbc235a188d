/*
 * Keeps one badge manager node as a singleton and installs it in the tips registry. Screens
 * register numbered badges by id; tipNumber asks the game info for each id's number, updateTip
 * writes it into that badge, and updateAllTips sends a badge event for every registered id through
 * the task manager. resetInstance replaces the singleton and keeps the registry pointing at the
 * live one.
 */
#include "framework/JumpManage.h"

#include <cstdint>
#include <vector>

#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "taskmanage/TaskManage.h"

namespace {

// Holds the singleton's own reference, taken in resetInstance and dropped in destroyInstance.
CJumpManage* s_instance = nullptr;

}  // namespace

CJumpManage* CJumpManage::create() {
    // The manager starts with an empty badge map: nothing to set up.
    return velkor::createNodeWith<CJumpManage>([](CJumpManage*) { return true; });
}

CJumpManage* CJumpManage::getInstance() {
    // Created on first use.
    if (!s_instance) resetInstance();
    return s_instance;
}

void CJumpManage::resetInstance() {
    // The old manager is released first, so the registry never points at two managers in turn
    // without a reset between.
    destroyInstance();
    s_instance = create();
    s_instance->retain();
    velkor::CTipsRegistry::install(s_instance);
}

void CJumpManage::destroyInstance() {
    if (!s_instance) return;
    // The registry is cleared before the release, so it never holds a freed manager.
    velkor::CTipsRegistry::install(nullptr);
    s_instance->release();
    s_instance = nullptr;
}

CJumpManage::~CJumpManage() {
    // Only clears the registry when it still points here, so destroying another manager leaves the
    // installed one.
    if (velkor::CTipsRegistry::get() == this) velkor::CTipsRegistry::install(nullptr);
}

void CJumpManage::registerTip(unsigned int id, velkor::CNumTips* badge) {
    // Null badges are ignored; registering an id again replaces its badge.
    if (badge) tips[id] = badge;
}

void CJumpManage::unregisterTip(velkor::CNumTips* badge) {
    // Removes every id that maps to this badge.
    std::erase_if(tips, [badge](const auto& entry) { return entry.second == badge; });
}

int CJumpManage::tipNumber(unsigned int id) {
    GameInfo* info = GameInfo::getInstance();
    switch (id) {
        // Ids 1 to 5 and 8 answer 1 or 0; ids 6 and 7 answer counts; any other id asks whether
        // that activity is active.
        case 1: return info->hasOpenActivity() ? 1 : 0;
        case 2: return info->isCoinTreeReady() ? 1 : 0;
        case 3: return info->hasLoginGiftLeft() ? 1 : 0;
        case 4: return info->getReadyLevelGiftIndex() != -1 ? 1 : 0;
        case 5: return info->hasActivenessRewardLeft() ? 1 : 0;
        case 6: return info->getNewMessageCount();
        case 7: return info->getXuanShangRankInfo().count;
        case 8: return info->hasHeroFuBen() ? 1 : 0;
        default: return info->activity_checkActivityState(static_cast<int>(id)) ? 1 : 0;
    }
}

bool CJumpManage::updateTip(unsigned int id) {
    auto it = tips.find(id);
    // False for an id with no badge; nothing is computed.
    if (it == tips.end()) return false;
    it->second->setNumber(tipNumber(id));
    return true;
}

void CJumpManage::updateAllTips() {
    // Copied first: a task reacting to an event may change the badges.
    std::vector<unsigned int> ids;
    for (const auto& entry : tips) ids.push_back(entry.first);
    for (unsigned int id : ids) {
        CTaskEvent event(kEventBadge);
        // The id travels as a pointer-sized integer in the event data; the badges are not set here
        // but by whatever handles the event.
        event.pushData(reinterpret_cast<void*>(static_cast<intptr_t>(id)));
        CTaskManage::sendEvent(event);
    }
}
