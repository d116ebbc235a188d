#include "framework/FloatingMessage.h"

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "framework/GameAdapt.h"
#include "framework/CreateNode.h"
#include "framework/ShowMessage.h"
#include "framework/UIConstants.h"
#include "gamescene.h"

using namespace cocos2d;

namespace {

CMessageBoxManage* s_manage = nullptr;

constexpr float kSpeed = 80.0f / 0.2f;  // points per second while rising at first

}  // namespace

CMessageBox* CMessageBox::create(const char* text) {
    return velkor::createNodeWith<CMessageBox>(&CMessageBox::initWithText, text);
}

bool CMessageBox::initWithText(const char* text) {
    if (!CCNode::init()) return false;
    setVisible(false);
    CCSprite* back = CCSprite::createWithSpriteFrameName("UI_button_tishikuang.png");
    if (!back) return true;  // the notice still moves, showing nothing
    back->setAnchorPoint(CCPoint(0.5f, 0));
    back->setPosition(CCPoint(320, 0));
    addChild(back);
    const CCSize size = back->getTextureRect().size;
    CCLabelTTF* label = CCLabelTTF::create(text ? text : "", kDefaultFont, 18, size, kCCTextAlignmentCenter,
                                           kCCVerticalTextAlignmentCenter);
    label->setAnchorPoint(CCPoint(0, 0));
    label->setPosition(CCPoint(0, 0));
    back->addChild(label);
    return true;
}

void CMessageBox::onEnter() {
    CCNode::onEnter();
    scheduleUpdate();
}

void CMessageBox::onExit() {
    unscheduleUpdate();
    CCNode::onExit();
}

float CMessageBox::baseY() { return 400 + velkor::CGameAdapt::getInstance()->getExtraHeight() - kStep; }

void CMessageBox::start() {
    setPosition(CCPoint(0, baseY()));
    m_cState += 1;
    m_fTarget += kStep;
    setVisible(true);
}

void CMessageBox::pushUp() {
    if (m_cState <= kWaiting) {
        start();
        m_fElapsed = 0;
        m_cState = kRising;
    }
    m_fTarget += kStep;
}

void CMessageBox::leave() {
    if (m_cState == kWaiting) start();
    if (m_cState >= kLeaving) return;
    m_fTarget += 3 * kStep;
    m_fElapsed = 0;
    m_cState = kLeaving;
}

void CMessageBox::update(float dt) {
    if (m_cState < kRising || m_cState > kLeaving) return;
    m_fElapsed += dt;
    const float v = dt * kSpeed;
    float step = v;
    switch (m_cState) {
        case kRising:
            if (m_fElapsed > 0.5f) step = 3 * v;
            if (m_fMoved + step > kStep) {
                m_fElapsed = 0;
                m_cState = kHolding;
            }
            break;
        case kHolding:
            if (m_fElapsed > 2.0f) leave();
            break;
        case kLeaving:
            step = 1.5f * v;
            if (m_fElapsed > 0.3f) {
                m_fElapsed = 0;
                m_cState = kGone;
                removeFromParentAndCleanup(true);
                return;
            }
            break;
        default: break;
    }
    if (step == 0 || m_fMoved >= m_fTarget) return;
    m_fMoved += step;
    if (m_fMoved > m_fTarget) setPositionY(baseY() + m_fTarget);
    else setPositionY(getPositionY() + step);
}

CMessageBoxManage::~CMessageBoxManage() {
    for (CMessageBox* box : m_vWaiting) box->release();
    for (CMessageBox* box : m_vShowing) box->release();
}

CMessageBoxManage* CMessageBoxManage::getInstance() {
    if (s_manage) return s_manage;
    s_manage = CMessageBoxManage::create();
    s_manage->retain();
    if (gameScene* scene = gameScene::getCurrentScene()) {
        if (auto* layer = scene->firstChildOf<velkor::CBaseLayer>()) layer->addChild(s_manage, 0);
    }
    return s_manage;
}

void CMessageBoxManage::destroyInstance() {
    if (!s_manage) return;
    s_manage->removeFromParentAndCleanup(true);
    s_manage->release();
    s_manage = nullptr;
}

void CMessageBoxManage::addMessage(const char* text) {
    CMessageBox* box = CMessageBox::create(text);
    if (!box) return;
    box->retain();
    m_vWaiting.insert(m_vWaiting.begin(), box);
}

void CMessageBoxManage::attach(CCNode* layer) {
    if (!layer || getParent()) return;
    layer->addChild(this, 5);
    m_bRunning = true;
}

void CMessageBoxManage::detach(CCNode*) {
    if (!getParent()) return;
    m_bRunning = false;
    removeFromParentAndCleanup(false);
}

void CMessageBoxManage::onEnter() {
    CCNode::onEnter();
    scheduleUpdate();
}

void CMessageBoxManage::onExit() {
    unscheduleUpdate();
    CCNode::onExit();
}

// Drops the oldest shown notice at the back, and only once it is leaving or gone. At most one goes
// per call, so update calls this twice per frame.
void CMessageBoxManage::dropFinished() {
    if (m_vShowing.empty() || m_vShowing.back()->getState() < CMessageBox::kLeaving) return;
    m_vShowing.back()->release();
    m_vShowing.pop_back();
}

void CMessageBoxManage::update(float) {
    const std::size_t most = m_bMultiShow ? 4 : 1;
    dropFinished();
    if (m_vShowing.size() == 1 && m_vShowing.front()->getState() == CMessageBox::kWaiting) m_vShowing.front()->start();
    if (!m_vWaiting.empty() && m_vShowing.size() < most) {
        for (CMessageBox* shown : m_vShowing) shown->pushUp();
        CMessageBox* next = m_vWaiting.back();
        m_vWaiting.pop_back();
        addChild(next, 3);
        // The queue's reference moves with the notice: a notice a screen
        // removes stays valid until the queue drops it.
        m_vShowing.insert(m_vShowing.begin(), next);
        // A new notice starts rising only once the one before it has risen.
        for (int i = static_cast<int>(m_vShowing.size()) - 2; i >= 0; --i) {
            if (m_vShowing[i]->getState() == CMessageBox::kWaiting && m_vShowing[i + 1]->getState() >= CMessageBox::kHolding)
                m_vShowing[i]->start();
        }
    }
    dropFinished();
    if (!m_vWaiting.empty() && m_vShowing.size() >= most) m_vShowing.back()->leave();
    if (m_vShowing.empty() && m_vWaiting.empty()) m_bRunning = false;
}
