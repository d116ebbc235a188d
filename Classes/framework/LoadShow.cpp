/*
 * Shows the loading overlay: a frame, a progress bar and a CTipShow child that holds one tip
 * label. setPercent and refreshTip pass their calls to the bar and the tip, skipping a part that
 * is null. CTipShow keeps a container node and replaces its one label on each showTip. The text
 * comes either from GameInfo's script tips or from kTips, chosen by the flag set at creation.
 */
#include "framework/CreateNode.h"
#include "framework/LoadShow.h"

#include <cstdio>
#include <cstdlib>

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "data/GameInfo.h"
#include "framework/ProgressBar.h"
#include "framework/UIConstants.h"
#include "tcpengine/util/Clock.h"

using namespace cocos2d;

const char* const CLoadShow::kTips[kBuiltInTips] = {
    "提升武将阶级（进阶）会加强武将的战斗力",
    "切换不同的阵型和调整武将的站位，可以改变某类战斗的结果",
    "职业图标：骠骑(双剑)、先锋(盾牌)",
    "参加铜雀台竞技、抽卡都有机会获得【高品质武将】",
    "游戏内会不定期奖励元宝、银两、武将",
    "武将共有灰、白、绿、蓝、紫、红、金7个品级",
    "职业图标：神箭(弓箭)、谋士(扇子)、战姬(法杖)",
    "VIP等级越高，装备强化时暴击的加成范围越大",
    "世界BOSS中排名前10的玩家可获得额外的大量奖励",
    "武将的初始属性很重要，但绝不是全部",
};

CLoadShow* CLoadShow::create(bool tipsFromScript) {
    return velkor::createNode<CLoadShow>(tipsFromScript);
}

bool CLoadShow::init(bool tipsFromScript) {
    if (!CCNode::init()) return false;
    CCSprite* frame = CCSprite::createWithSpriteFrameName("UI_button_new_dl0003.png");
    frame->setPosition(ccp(320, 70));
    addChild(frame);

    // The bar can be null, so every later use of m_pBar checks it first.
    m_pBar = C9ProgressBar::create("UI_button_new_dl0004.png", 519);
    if (m_pBar) {
        m_pBar->setPercent(0);
        m_pBar->setPosition(ccp(60, 63));
        addChild(m_pBar);
    }

    m_pTip = CTipShow::create();
    m_pTip->setFromScript(tipsFromScript);
    m_pTip->setPosition(ccp(320, 25));
    addChild(m_pTip);
    return true;
}

void CLoadShow::setPercent(float p) {
    if (m_pBar) m_pBar->setPercent(p);
}

void CLoadShow::refreshTip() {
    if (m_pTip) m_pTip->showTip();
}

CLoadShow::CTipShow* CLoadShow::CTipShow::create() {
    return velkor::createNode<CTipShow>();
}

bool CLoadShow::CTipShow::init() {
    if (!CCNode::init()) return false;
    m_pTipNode = CCNode::create();
    addChild(m_pTipNode);
    return true;
}

void CLoadShow::CTipShow::showTip() {
    // Clearing the container first keeps exactly one tip label on screen.
    m_pTipNode->removeAllChildren();
    char text[1024] = {};
    if (m_bFromScript) {
        // An empty or failed answer leaves the buffer empty.
        GameInfo::getInstance()->getRandomTips(text, sizeof text);
    } else {
        // The generator is reseeded with the current second before each pick, so two calls within
        // the same second show the same built-in tip. rand() % kBuiltInTips picks an index from 0
        // to 9.
        std::srand(static_cast<unsigned>(Clock::nowMs() / 1000));
        std::snprintf(text, sizeof text, "%s", kTips[std::rand() % kBuiltInTips]);
    }
    CCLabelTTF* label = CCLabelTTF::create(text, kDefaultFont, 22);
    // The label's bottom centre sits on the tip node's origin, which the overlay places at (320,
    // 25).
    label->setAnchorPoint(ccp(0.5f, 0));
    label->setColor(kColor40);
    label->setPosition(ccp(0, 0));
    m_pTipNode->addChild(label);
}
