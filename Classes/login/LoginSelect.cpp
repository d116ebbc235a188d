/*
 * Builds the server dialog and maps taps back to server indexes. init places every row through
 * addRow, so m_rows holds the top row at slot 0 and grid entry i at slot i + 1. ccTouchEnded tests
 * the top row in this node's space and the grid rows in the list layer's space, then passes the
 * index it finds to choose. Both choose and onClose reach the sign-in layer through the local
 * showAccountPanel.
 */
#include "login/LoginSelect.h"

#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/UIConstants.h"
#include "gamescene.h"
#include "login/LoginScene.h"

using namespace cocos2d;
using velkor::CGameMenuHelper;

namespace {

using velkor::NodeRow;
using velkor::frameNode;

constexpr NodeRow kBackground = frameNode("UI_button_new_dl0015.png").at(320, 450);
constexpr velkor::CGameMenuHelper::_tMenuItem kCloseButton = {
    .normal = "UI_button_new_dl0024.png", .selected = "UI_button_new_dl0024_1.png", .x = 570, .y = 650, .tag = 1};
// A row hangs from its top-left corner; its mark sits inside it. The fixed
// top row holds its name itself, a grid row's name sits beside it in the
// list layer, both at the row's left plus (80, 24) and (70, 72) from the
// grid row's top edge.
constexpr NodeRow kRow = frameNode("UI_button_new_dl0016.png").anchored(0, 1);
constexpr NodeRow kTopRow = kRow.at(100, 594);
constexpr NodeRow kMark = frameNode("UI_button_new_dl0022.png").anchored(0, 1).at(130, 48);
constexpr NodeRow kName = velkor::textLabel(22).coloured({39, 29, 2});
constexpr NodeRow kTopName = kName.at(80, 24);
constexpr float kRowHeight = 100, kColumnWidth = 220;
constexpr float kGridRowTop = 98, kGridNameY = 72, kGridNameX = 70;

// Finds the LoginLayer among the running scene's children; does nothing when no scene runs or it
// holds no such layer.
void showAccountPanel() {
    gameScene* scene = gameScene::getCurrentScene();
    if (LoginLayer* layer = scene ? scene->firstChildOf<LoginLayer>() : nullptr) layer->setAccountPanelVisible(true);
}

}  // namespace

CLoginSelect::scrollview* CLoginSelect::scrollview::create() {
    return velkor::createNode<scrollview>();
}

void CLoginSelect::scrollview::registerWithTouchDispatcher() { CGameMenuHelper::registerTouch(this); }

CLoginSelect::modallayer* CLoginSelect::modallayer::create() {
    return velkor::createNode<modallayer>();
}

CLoginSelect* CLoginSelect::create() {
    return velkor::createNode<CLoginSelect>();
}

const char* CLoginSelect::statusMark(int status) {
    switch (status) {
        case 2: return "UI_button_new_dl0022.png";
        case 3: return "UI_button_new_dl0021.png";
        case 4: return "UI_button_new_dl0023.png";
        default: return nullptr;
    }
}

CCSprite* CLoginSelect::addRow(CCNode* parent, const NodeRow& spec, int status) {
    // Without its art a row is still there to be tapped.
    CCSprite* row = velkor::placeNode<CCSprite>(parent, spec);
    if (!row) row = velkor::placeMade(parent, CCSprite::create(), spec);
    if (const char* mark = statusMark(status)) velkor::placeNode(row, kMark.named(mark));
    // Rows are recorded in placement order, which ccTouchEnded relies on to turn a row back into a
    // server index.
    m_rows.push_back(row);
    return row;
}

bool CLoginSelect::init() {
    if (!CGameDlgBase::init()) return false;
    velkor::placeNode(this, kBackground);
    CGameMenuHelper menu;
    menu.addItem(kCloseButton, this, menu_selector(CLoginSelect::onClose));
    menu.createMenu(this);

    GameInfo* info = GameInfo::getInstance();
    const int n = static_cast<int>(info->getServerInfoCount());
    CServerInfo first;
    const bool hasFirst = info->getServerInfoByIndex(first, 0);
    CCSprite* top = addRow(this, kTopRow, hasFirst ? first.status : -1);
    velkor::placeNode(top, kTopName, {}, first.name.c_str());

    scrollview* view = scrollview::create();
    m_list = modallayer::create();
    if (!view || !m_list) return false;
    CCNode* container = CCNode::create();
    container->addChild(m_list);
    m_list->setAnchorPoint(ccp(0, 1));
    view->setAnchorPoint(ccp(0, 1));
    // Two servers per row, filled from the top. With n = 5, gridTop is 200, so entries 0 and 1 sit
    // at y 200, entries 2 and 3 at y 100 and entry 4 at y 0, in columns at x 0 and x 220.
    const float gridTop = (n / 2) * kRowHeight;
    for (int i = 0; i < n; ++i) {
        CServerInfo server;
        info->getServerInfoByIndex(server, static_cast<unsigned>(i));
        const CCPoint cell((i % 2) * kColumnWidth, gridTop - (i / 2) * kRowHeight);
        // A row hangs from its top, so its top edge sits at the cell's y plus 98.
        addRow(m_list, kRow.at(cell.x, cell.y + kGridRowTop), server.status);
        velkor::placeNode(m_list, kName.at(cell.x + kGridNameX, cell.y + kGridNameY), {}, server.name.c_str());
    }
    m_list->setPosition(ccp(0, -50));
    view->setPosition(ccp(100, 280));
    view->setViewSize(CCSize(600, 210));
    // The content is the grid's height plus 80, which is 280 for n = 5; that is taller than the
    // 210-point view, so the list scrolls.
    const CCSize content(600, gridTop + 80);
    container->setContentSize(content);
    view->setContainer(container);
    view->setContentSize(content);
    view->setDirection(extension::kCCScrollViewDirectionVertical);
    view->setTouchEnabled(true);
    view->setDelegate(this);
    addChild(view);
    // Aligns the content's top with the view's top: 210 − 280 = −70 for n = 5, so the first grid
    // rows show first.
    view->setContentOffset(ccp(view->getContentOffset().x, view->getViewSize().height - content.height), false);
    return true;
}

void CLoginSelect::onEnter() {
    CGameMenuHelper::registerTouch(this);
    CGameDlgBase::onEnter();
}

void CLoginSelect::onExit() {
    CCLayer::onExit();
    CGameMenuHelper::removeTouchDelegate(this);
}

bool CLoginSelect::ccTouchBegan(CCTouch* touch, CCEvent*) {
    m_tap = true;
    velkor::setTouchBeganPoint(touch->getLocation());
    return true;
}

// Once the touch strays past kTapDistance from where it began, it stays a drag until the next
// touch begins, even if it comes back.
void CLoginSelect::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (velkor::isTouchMoved(touch->getLocation(), kTapDistance)) m_tap = false;
}

void CLoginSelect::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (!m_tap || m_rows.empty()) return;
    // The top row is tested first and also shows entry 0, so it chooses index 0.
    if (m_rows[0]->boundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) {
        choose(0);
        return;
    }
    // Grid rows live in the list layer, so the touch is converted into that layer's space; row k
    // stands for server k − 1 because slot 0 is the top row.
    const CCPoint inList = m_list->convertToNodeSpace(touch->getLocation());
    for (size_t k = 1; k < m_rows.size(); ++k) {
        if (m_rows[k]->boundingBox().containsPoint(inList)) {
            choose(static_cast<int>(k - 1));
            return;
        }
    }
}

// The account panel is shown before the dialog removes itself, while this node is still alive.
void CLoginSelect::choose(int index) {
    GameInfo::getInstance()->setCurrentServerIndex(index);
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onServerListReady();
    showAccountPanel();
    removeFromParentAndCleanup(true);
}

void CLoginSelect::onClose(CCObject* sender) {
    if (static_cast<CCNode*>(sender)->getTag() != 1) return;
    // Retained so this node survives its own removal until showAccountPanel has run and release
    // drops the hold.
    retain();
    removeFromParentAndCleanup(true);
    showAccountPanel();
    release();
}
