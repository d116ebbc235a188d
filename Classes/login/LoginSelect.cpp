#include "login/LoginSelect.h"

#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "data/GameInfo.h"
#include "framework/MenuHelper.h"
#include "framework/UIConstants.h"
#include "gamescene.h"
#include "login/LoginScene.h"

using namespace cocos2d;
using velkor::CGameMenuHelper;

namespace {

constexpr const char* kRowImage = "UI_button_new_dl0016.png";
const ccColor3B kRowText = {39, 29, 2};
constexpr float kRowHeight = 100, kColumnWidth = 220;

CCLabelTTF* rowLabel(CCNode* parent, const std::string& name, const CCPoint& pos) {
    CCLabelTTF* l = CCLabelTTF::create(name.c_str(), kDefaultFont, 22);
    l->setColor(kRowText);
    l->setAnchorPoint(ccp(0.5f, 0.5f));
    l->setPosition(pos);
    parent->addChild(l);
    return l;
}

void showAccountPanel() {
    gameScene* scene = gameScene::getCurrentScene();
    if (LoginLayer* layer = scene ? scene->firstChildOf<LoginLayer>() : nullptr) layer->setAccountPanelVisible(true);
}

}  // namespace

CLoginSelect::scrollview* CLoginSelect::scrollview::create() {
    return ccCreate<scrollview>([](scrollview* v) { return v->init(); });
}

void CLoginSelect::scrollview::registerWithTouchDispatcher() { CGameMenuHelper::registerTouch(this); }

CLoginSelect::modallayer* CLoginSelect::modallayer::create() {
    return ccCreate<modallayer>([](modallayer* l) { return l->init(); });
}

CLoginSelect* CLoginSelect::create() {
    return ccCreate<CLoginSelect>([](CLoginSelect* d) { return d->init(); });
}

const char* CLoginSelect::statusMark(int status) {
    switch (status) {
        case 2: return "UI_button_new_dl0022.png";
        case 3: return "UI_button_new_dl0021.png";
        case 4: return "UI_button_new_dl0023.png";
        default: return nullptr;
    }
}

CCSprite* CLoginSelect::addRow(CCNode* parent, const CCPoint& topLeft, int status) {
    CCSprite* row = CCSprite::createWithSpriteFrameName(kRowImage);
    if (!row) row = CCSprite::create();
    row->setAnchorPoint(ccp(0, 1));
    row->setPosition(topLeft);
    parent->addChild(row);
    if (const char* mark = statusMark(status)) {
        if (CCSprite* m = CCSprite::createWithSpriteFrameName(mark)) {
            m->setAnchorPoint(ccp(0, 1));
            m->setPosition(ccp(130, 48));
            row->addChild(m);
        }
    }
    rows_.push_back(row);
    return row;
}

bool CLoginSelect::init() {
    if (!CGameDlgBase::init()) return false;
    if (CCSprite* back = CCSprite::createWithSpriteFrameName("UI_button_new_dl0015.png")) {
        back->setPosition(ccp(320, 450));
        addChild(back);
    }
    CGameMenuHelper menu;
    CGameMenuHelper::_tMenuItem close;
    close.normal = "UI_button_new_dl0024.png";
    close.selected = "UI_button_new_dl0024_1.png";
    close.x = 570;
    close.y = 650;
    close.tag = 1;
    close.target = this;
    close.selector = menu_selector(CLoginSelect::onClose);
    menu.addItem(close);
    menu.createMenu(this);

    GameInfo* info = GameInfo::getInstance();
    const int n = static_cast<int>(info->getServerInfoCount());
    CServerInfo first;
    const bool hasFirst = info->getServerInfoByIndex(first, 0);
    CCSprite* top = addRow(this, ccp(100, 594), hasFirst ? first.status : -1);
    rowLabel(top, first.name, ccp(80, 24));

    scrollview* view = scrollview::create();
    list_ = modallayer::create();
    if (!view || !list_) return false;
    CCNode* container = CCNode::create();
    container->addChild(list_);
    list_->setAnchorPoint(ccp(0, 1));
    view->setAnchorPoint(ccp(0, 1));
    const float gridTop = (n / 2) * kRowHeight;
    for (int i = 0; i < n; ++i) {
        CServerInfo server;
        info->getServerInfoByIndex(server, static_cast<unsigned>(i));
        const float x = (i % 2) * kColumnWidth;
        addRow(list_, ccp(x, gridTop + 98 - (i / 2) * kRowHeight), server.status);
        rowLabel(list_, server.name, ccp(x + 70, gridTop + 72 - (i / 2) * kRowHeight));
    }
    list_->setPosition(ccp(0, -50));
    view->setPosition(ccp(100, 280));
    view->setViewSize(CCSize(600, 210));
    const CCSize content(600, gridTop + 80);
    container->setContentSize(content);
    view->setContainer(container);
    view->setContentSize(content);
    view->setDirection(extension::kCCScrollViewDirectionVertical);
    view->setTouchEnabled(true);
    view->setDelegate(this);
    addChild(view);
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
    tap_ = true;
    velkor::setTouchBeganPoint(touch->getLocation());
    return true;
}

void CLoginSelect::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (velkor::isTouchMoved(touch->getLocation(), kTapDistance)) tap_ = false;
}

void CLoginSelect::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (!tap_ || rows_.empty()) return;
    if (rows_[0]->boundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) {
        choose(0);
        return;
    }
    const CCPoint inList = list_->convertToNodeSpace(touch->getLocation());
    for (size_t k = 1; k < rows_.size(); ++k) {
        if (rows_[k]->boundingBox().containsPoint(inList)) {
            choose(static_cast<int>(k - 1));
            return;
        }
    }
}

void CLoginSelect::choose(int index) {
    GameInfo::getInstance()->setCurrentServerIndex(index);
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onServerListReady();
    showAccountPanel();
    removeFromParentAndCleanup(true);
}

void CLoginSelect::onClose(CCObject* sender) {
    if (static_cast<CCNode*>(sender)->getTag() != 1) return;
    retain();
    removeFromParentAndCleanup(true);
    showAccountPanel();
    release();
}
