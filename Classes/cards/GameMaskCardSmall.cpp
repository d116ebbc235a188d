/*
 * Builds a portrait clipped to a mask: a clipping node uses the mask sprite as its stencil, and
 * the general's small image, looked up by tid and star through GameInfo, is centred inside it.
 */
#include "cards/GameMaskCardSmall.h"

#include "CCClippingNode.h"
#include "cards/CardArt.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"
#include "framework/SpriteManage.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr const char* kMask = "zzt.png";
constexpr NodeRow kCentred = emptyNode().anchored(0.5f, 0.5f);

}  // namespace

CGameMaskCardSmall* CGameMaskCardSmall::create(int tid, int star, int) {
    return createNodeWith<CGameMaskCardSmall>(&CGameMaskCardSmall::initWithGeneral, tid, star);
}

bool CGameMaskCardSmall::initWithGeneral(int tid, int star) {
    if (!CCLayer::init()) return false;
    CCClippingNode* clip = CCClippingNode::create(CSpriteManage::createSprite(kMask));
    // With threshold 0, any mask pixel that is not fully transparent lets the picture show
    // through.
    clip->setAlphaThreshold(0);
    addChild(clip);
    GeneralCardEx general;
    GameInfo::getInstance()->getGeneralCardInfo(general, tid, star, 1, 0);
    placeMade(clip, scriptImage(general.general_small_image), kCentred);
    return true;
}

}  // namespace velkor
