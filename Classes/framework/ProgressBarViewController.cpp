/*
 * Shows a spinning busy indicator on the running scene through one shared controller held in a
 * file-level pointer. ProgressBar::prepare creates that controller if absent and has it build and
 * retain the spinner. start prepares when needed, then attaches the spinner at the window centre
 * above the scene's other children and sets it turning. stop halts and detaches the spinner and
 * destroys the controller, whose destructor releases it, so the next prepare or start builds a new
 * controller and a new spinner.
 */
#include "framework/ProgressBarViewController.h"

#include <memory>

#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCLayer.h"
#include "CCScene.h"

using namespace cocos2d;

namespace {

std::unique_ptr<ProgressBarViewController> s_controller;

// Twelve bars round a centre, brighter towards the leading one; the whole
// wheel turns a twelfth at a time.
CCNode* buildSpinner() {
    CCNode* wheel = CCNode::create();
    constexpr int kBars = 12;
    for (int i = 0; i < kBars; ++i) {
        CCNode* arm = CCNode::create();
        arm->setRotation(i * 360.0f / kBars);
        // Arm i sits at i × 30 degrees and its bar has alpha 60 + 16i, so the first bar has alpha
        // 60 and the twelfth has 236, which still fits a GLubyte.
        CCLayerColor* bar = CCLayerColor::create(ccc4(255, 255, 255, static_cast<GLubyte>(60 + i * 16)), 6, 18);
        bar->setPosition(ccp(-3, 14));
        arm->addChild(bar);
        wheel->addChild(arm);
    }
    return wheel;
}

}  // namespace

ProgressBarViewController::ProgressBarViewController() = default;

ProgressBarViewController::~ProgressBarViewController() {
    if (!m_indicator) return;
    m_indicator->removeFromParentAndCleanup(true);
    m_indicator->release();
}

void ProgressBarViewController::prepareProgressBar() {
    if (m_indicator) return;
    m_indicator = buildSpinner();
    // The retain keeps the spinner alive while it is off any scene; the destructor's release
    // balances it.
    m_indicator->retain();
}

void ProgressBarViewController::startProgressBar() {
    prepareProgressBar();
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (!scene) return;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // Detaching first, with cleanup, stops any running actions, so a repeated start neither adds
    // the node to a second parent nor stacks a second spin action.
    m_indicator->removeFromParentAndCleanup(true);
    m_indicator->setPosition(ccp(win.width / 2, win.height / 2));
    scene->addChild(m_indicator, kIndicatorZ);
    // Waits 1/12 s and then jumps 30 degrees, one bar's spacing, so the wheel makes a full turn
    // each second.
    m_indicator->runAction(CCRepeatForever::create(
        static_cast<CCActionInterval*>(CCSequence::create(CCDelayTime::create(1.0f / 12), CCRotateBy::create(0, 30), nullptr))));
}

void ProgressBarViewController::stopProgressBar() {
    if (!m_indicator) return;
    m_indicator->stopAllActions();
    m_indicator->removeFromParentAndCleanup(true);
}

bool ProgressBarViewController::isAnimating() const {
    return m_indicator && m_indicator->getParent() && m_indicator->numberOfRunningActions() > 0;
}

void ProgressBar::prepare() {
    // One controller at a time: a second prepare keeps the first.
    if (!s_controller) s_controller = std::make_unique<ProgressBarViewController>();
    s_controller->prepareProgressBar();
}

void ProgressBar::start() {
    if (!s_controller) prepare();
    s_controller->startProgressBar();
}

void ProgressBar::stop() {
    if (!s_controller) return;
    s_controller->stopProgressBar();
    // Resetting runs the destructor, which releases the spinner; the detach there finds no parent
    // after stopProgressBar.
    s_controller.reset();
}

ProgressBarViewController* ProgressBar::controller() { return s_controller.get(); }
