/*
 * Builds a dimmed back layer under each dialog that claims every touch reaching it, counts live
 * dialogs from constructor to destructor, and sets the touch level while a dialog is initialised;
 * CDlgBase adds the standard frame and returns whatever the subclass's initContent returns.
 */
#include "framework/GameDlgBase.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCScale9Sprite.h"
#include "CCTouchDispatcher.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/MenuHelper.h"
#include "framework/UIConstants.h"

using namespace cocos2d;

namespace velkor {

int CGameDlgBase::s_iDlgCount = 0;
int CGameDlgBase::s_iTouchLevel = 0;

CGameDlgBase::CDlgBack* CGameDlgBase::CDlgBack::create(const ccColor4B& color, float width, float height) {
    return createNodeWith<CDlgBack>(
        [](CDlgBack* back, const ccColor4B& c, float w, float h) { return back->initWithColor(c, w, h); }, color, width,
        height);
}

bool CGameDlgBase::CDlgBack::init() {
    if (!CCLayerColor::init()) return false;
    setTouchEnabled(true);
    return true;
}

void CGameDlgBase::CDlgBack::onEnter() {
    // Registered only while on stage and removed again in onExit.
    CGameMenuHelper::addTouchDelegate(this, this, true);
    CCLayerColor::onEnter();
}

void CGameDlgBase::CDlgBack::onExit() {
    CGameMenuHelper::removeTouchDelegate(this);
    CCLayerColor::onExit();
}

bool CGameDlgBase::init() {
    if (!CCLayer::init()) return false;
    const CCSize visible = CCEGLView::sharedOpenGLView()->getVisibleSize();
    m_pDlgBack = CDlgBack::create(kColor16, visible.width, visible.height);
    if (!m_pDlgBack) return false;
    addChild(m_pDlgBack, -2);
    // The count already includes this dialog, since its constructor has run; the level holds until
    // onEnter sets it back to 0.
    s_iTouchLevel = s_iDlgCount;
    return true;
}

void CGameDlgBase::onEnter() {
    CCLayer::onEnter();
    if (m_pDlgBack) {
        const CGameAdapt* adapt = CGameAdapt::getInstance();
        // Cancels the dialog's own position and the design margins so the back starts at the
        // screen origin.
        m_pDlgBack->setPosition(CCPoint(0 - getPositionX() - adapt->getOffsetX(), 0 - getPositionY() - adapt->getOffsetY()));
    }
    if (getParent()) getParent()->reorderChild(this, 3);
    s_iTouchLevel = 0;
}

void CGameDlgBase::close() { removeFromParentAndCleanup(true); }

void CGameDlgBase::hideBack() {
    if (!m_pDlgBack) return;
    m_pDlgBack->setOpacity(0);
    // The layer stays and still claims touches; getBack now returns null and onEnter no longer
    // moves it.
    m_pDlgBack = nullptr;
}

bool CDlgBase::init(const char*, unsigned int, unsigned int) {
    if (!CGameDlgBase::init()) return false;
    m_pFrame = extension::CCScale9Sprite::createWithSpriteFrameName("UI_button_new_tsk0000.png", CCRect(0, 100, 496, 1));
    if (!m_pFrame) return false;
    m_pFrame->setContentSize(CCSize(550, 500));
    m_pFrame->setAnchorPoint(CCPoint(0.5f, 0));
    // 320 is half the design width; half the extra height keeps the frame level with the screen
    // middle on tall screens.
    m_pFrame->setPosition(CCPoint(320, 270 + CGameAdapt::getInstance()->getExtraHeight() / 2));
    addChild(m_pFrame);
    return initContent();
}

}  // namespace velkor
