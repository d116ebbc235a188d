/*
 * Holds the program-wide current CCardLinks, which starts as a default instance whose methods only
 * write an error line. Its creation methods return null, so callers show nothing. install swaps in
 * another instance, and null falls back to the default.
 */
#include "cards/CardLinks.h"

#include "data/Card.h"
#include "tcpengine/util/log.h"

namespace velkor {

namespace {

CCardLinks s_logging;
CCardLinks* s_links = &s_logging;

}  // namespace

CCardLinks& CCardLinks::get() { return *s_links; }

void CCardLinks::install(CCardLinks* links) { s_links = links ? links : &s_logging; }

void CCardLinks::setLevelUpCard(gameScene*, const Card& card) {
    LOGE("no level-up scene takes card %d (template %d)", card.gid, card.tid);
}

cocos2d::CCNode* CCardLinks::createEquipLevelUp(const EquipCardEx& card, int) {
    LOGE("no strengthening dialog for equipment %d", card.gid);
    return nullptr;
}

cocos2d::CCNode* CCardLinks::createFormationLevelUp(const FormationCardEx& card, int) {
    LOGE("no strengthening dialog for formation %d", card.gid);
    return nullptr;
}

}  // namespace velkor
