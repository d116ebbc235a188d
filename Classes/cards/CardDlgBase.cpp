/*
 * Implements the frame shared by the card detail dialogs. initWithFrame builds the nine-slice
 * frame, the big card and the close menu, and keeps the close item so resizeFrame can move it with
 * the frame. Dialogs pick their buttons with buttonsFor and lay them out with addButtonRow. For
 * the lock button they call keepLockTarget while building the menu and requestLock when it is
 * tapped; the two share m_lockGid and m_lockState. Two free helpers show a notice or a level-up
 * dialog on the running scene.
 */
#include "cards/CardDlgBase.h"

#include <algorithm>
#include <cmath>

#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "cards/CardArt.h"
#include "cards/GameCardBig.h"
#include "framework/GameAdapt.h"
#include "framework/NodeRow.h"
#include "framework/ScrollView.h"
#include "framework/ShowMessage.h"
#include "data/Card.h"
#include "gamescene.h"
#include "tcpengine/session.h"

using namespace cocos2d;

namespace velkor {

namespace {

const CCRect kFrameInsets{0, 110, 639, 1};
constexpr float kCloseInset = 3;
constexpr CCPoint kScreenCentre{320, 480};
constexpr int kFourAcross = 4;
constexpr NodeRow kLockBadge = frameNode(nullptr).anchored(0, 1).zOrder(100);
constexpr float kBadgeY = 50;
constexpr NodeRow kContentViewAt = emptyNode().at(7, 85);

// In the frame's top-right corner, placed by the frame's size.
constexpr CGameMenuHelper::_tMenuItem kClose = [] {
    CGameMenuHelper::_tMenuItem item = closeButton(0, 0, 0.8f, CCardDlgBase::kTagClose);
    item.anchorX = 1;
    item.anchorY = 1;
    return item;
}();

// The close item is anchored at its top-right, so this point sits 3 points in from the frame's
// corner: a 640 x 923 frame gives (637, 920).
CCPoint closeAt(const CCSize& size) {
    return CCPoint(static_cast<int>(size.width - kCloseInset), static_cast<int>(size.height - kCloseInset));
}

}  // namespace

void showNotice(const char* text) {
    gameScene* scene = gameScene::getCurrentScene();
    if (CShowMessage* host = scene ? scene->firstChildOf<CShowMessage>() : nullptr) host->showMessageBox(text, false);
}

void showLevelUpDialog(CCNode* dialog) {
    gameScene* scene = gameScene::getCurrentScene();
    CCLayer* layer = scene ? scene->firstChildOf<CCLayer>() : nullptr;
    if (!dialog || !layer) return;
    const CCSize size = dialog->getContentSize();
    const float extra = CGameAdapt::getInstance()->getExtraHeight();
    dialog->setAnchorPoint(CCPoint(0.5f, 0.5f));
    dialog->setPosition(CCPoint(kScreenCentre.x - size.width / 2, kScreenCentre.y + extra / 2 - size.height / 2));
    layer->addChild(dialog);
}

bool CCardDlgBase::initWithFrame(const char* frame, const CCSize& size) {
    if (!CGameDlgBase::init()) return false;
    m_frame = placeMade(this, nineSlice(frame, kFrameInsets, size), emptyNode());
    m_bigCard = CGameCardBig::create();
    CGameMenuHelper builder;
    builder.addItem(kClose, this, menu_selector(CCardDlgBase::onClose), closeAt(size));
    CCMenu* menu = builder.createMenu(this);
    // Fetched back by tag from the built menu so resizeFrame can move it later; stays null if the
    // builder made no menu.
    m_closeItem = menu ? static_cast<CCMenuItem*>(menu->getChildByTag(kTagClose)) : nullptr;
    setContentSize(size);
    return true;
}

void CCardDlgBase::resizeFrame(const CCSize& size) {
    if (m_frame) m_frame->setContentSize(size);
    if (m_closeItem) m_closeItem->setPosition(closeAt(size));
}

void CCardDlgBase::onClose(CCObject* sender) {
    if (static_cast<CCNode*>(sender)->getTag() == kTagClose) close();
}

float CCardDlgBase::buttonX(int i, int n, float width) {
    const int w = static_cast<int>(width);
    // From five buttons on, each takes an equal step of width / n and is centred in it: 5 buttons
    // on 640 give steps of 128 and centres 64, 192, 320 and so on.
    if (n > kFourAcross) return width / n * (i + 0.5f);
    // Integer gap for up to four buttons: 3 on 640 give (640 - 438) / 4 = 50, so the centres are
    // 123, 319 and 515.
    const int gap = (w - static_cast<int>(kButtonWidth) * n) / (n + 1);
    return static_cast<float>(gap * (i + 1) + static_cast<int>(kButtonWidth) * i + static_cast<int>(kButtonWidth) / 2);
}

float CCardDlgBase::buttonScale(int n, float width) {
    if (n <= kFourAcross) return 1;
    // Shrinks a button to its step but never enlarges it: 5 on 640 give 128 / 146, about 0.88.
    return std::min(1.0f, width / n / kButtonWidth);
}

std::vector<CGameMenuHelper::_tMenuItem> CCardDlgBase::buttonsFor(std::span<const CardButton> table, int mode,
                                                                  const CGameMenuHelper::_tMenuItem& look) {
    std::vector<CGameMenuHelper::_tMenuItem> row;
    for (const CardButton& button : table) {
        // A button needs at least one of its bits in the mode and every one of its needs bits;
        // needs 0 always passes.
        if ((mode & button.bits) == 0 || (mode & button.needs) != button.needs) continue;
        CGameMenuHelper::_tMenuItem item = look;
        item.text = button.text;
        item.tag = button.tag;
        row.push_back(item);
    }
    return row;
}

bool CCardDlgBase::keepLockTarget(const Card& card) {
    // The state later sent is the opposite of the card's flag: 0 when the card is locked, 1 when
    // it is not.
    m_lockGid = card.gid;
    const bool locked = card.isLock != 0;
    m_lockState = locked ? 0 : 1;
    return locked;
}

void CCardDlgBase::requestLock(int16_t kind) { gameScene::beginRequest()->snToGetLockCard(m_lockGid, kind, m_lockState); }

void CCardDlgBase::addButtonRow(std::vector<CGameMenuHelper::_tMenuItem>& buttons, SEL_MenuHandler handler) {
    const int n = static_cast<int>(buttons.size());
    // An empty row leaves m_buttonMenu as it was.
    if (n == 0) return;
    const float width = getContentSize().width;
    CGameMenuHelper builder;
    for (int i = 0; i < n; ++i) {
        CGameMenuHelper::_tMenuItem& button = buttons[static_cast<size_t>(i)];
        button.x = static_cast<int>(buttonX(i, n, width));
        button.y = static_cast<int>(kButtonRowY);
        // Every button of the row gets the same scale, since the scale depends only on n and the
        // width.
        button.scale = buttonScale(n, width);
        builder.addItem(button, this, handler);
    }
    m_buttonMenu = builder.createMenu(this);
}

CScrollView* CCardDlgBase::addContentView(CCNode* container, const CCSize& contentSize) {
    CScrollView* view = CScrollView::create();
    view->setViewSize(kContentView);
    view->setContainer(container);
    view->setContentSize(contentSize);
    view->setDirection(extension::kCCScrollViewDirectionVertical);
    view->setTouchEnabled(true);
    return placeMade(this, view, kContentViewAt);
}

void CCardDlgBase::addLockBadge(bool locked, float x) {
    placeNode(this, kLockBadge.named(locked ? "UI_button_new_wjbb0017.png" : "UI_button_new_wjbb0016.png").at(x, kBadgeY));
}

}  // namespace velkor
