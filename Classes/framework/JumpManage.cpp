#include "framework/JumpManage.h"

#include <cstdint>
#include <vector>

#include "CCNode.h"
#include "data/GameInfo.h"
#include "framework/MenuHelper.h"
#include "taskmanage/TaskManage.h"

namespace {

constexpr TASK_EVENT kEventUpdateTip = 66;
CJumpManage* s_instance = nullptr;

}  // namespace

CJumpManage* CJumpManage::create() {
    CJumpManage* manager = new CJumpManage();
    manager->autorelease();
    return manager;
}

CJumpManage* CJumpManage::getInstance() {
    if (!s_instance) resetInstance();
    return s_instance;
}

void CJumpManage::resetInstance() {
    if (s_instance) s_instance->release();
    s_instance = create();
    s_instance->retain();
}

void CJumpManage::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

CJumpManage::~CJumpManage() {
    for (auto& [id, badge] : tips) badge->release();
}

void CJumpManage::registerTip(unsigned int id, cocos2d::CCNode* badge) {
    if (!badge) return;
    badge->retain();
    auto [it, added] = tips.emplace(id, badge);
    if (!added) {
        it->second->release();
        it->second = badge;
    }
}

int CJumpManage::tipNumber(unsigned int id) {
    GameInfo* info = GameInfo::getInstance();
    switch (id) {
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
    if (it == tips.end()) return false;
    if (it->second->retainCount() == 1) {
        it->second->release();
        tips.erase(it);
        return false;
    }
    if (auto* badge = dynamic_cast<velkor::CNumTips*>(it->second)) badge->setNumber(tipNumber(id));
    return true;
}

void CJumpManage::updateAllTips() {
    // Copied first: a refresh may drop entries whose screen has gone.
    std::vector<unsigned int> ids;
    for (const auto& entry : tips) ids.push_back(entry.first);
    for (unsigned int id : ids) {
        CTaskEvent event(kEventUpdateTip);
        event.pushData(reinterpret_cast<void*>(static_cast<intptr_t>(id)));
        CTaskManage::sendEvent(event);
    }
}
