/*
 * Builds the dialog that buys five more bag places, and sends the request on confirm.
 * openBagPurchase reads the bag content and, for equipment, the kind filter from the store. It
 * returns the request kind and the player's purchase count for that bag. init shows the price from
 * that count, and onMenu reads the store again when confirm is tapped, so the kind sent follows
 * the store at that moment. Kind 0 sends nothing.
 */
#include "cards/AddNodeDlg.h"

#include "CCScale9Sprite.h"
#include "cards/CardArt.h"
#include "cards/CardDlgBase.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "gamescene.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr int kPlacesBought = 5;
constexpr int kContentGenerals = 1;
constexpr int kContentEquipment = 2;
constexpr int kContentProps = 5;
constexpr int kFilterKind = 8;
constexpr int kFilterTreasures = 10;
constexpr int kFilterEquipment = 9;
enum BagKind { kBagGenerals = 1, kBagTreasures = 2, kBagEquipment = 3, kBagProps = 4 };

const CCRect kFrameInsets{0, 115, 500, 1};
constexpr CCSize kFrameSize{500, 245};
constexpr NodeRow kTitle = textLabel(32, "提示").anchored(0, 0).at(210, 194);
constexpr NodeRow kPrice = textLabel(28).anchored(0, 0).at(10, 119);

constexpr CGameMenuHelper::_tMenuItem kButtons[] = {
    closeButton(463, 212, 0.8f, addNodeDlg::kTagClose),
    {.normal = "UI_button_new_wjqh0018.png", .selected = "UI_button_new_wjqh0018_1.png", .text = "确定",
     .textOffset = {0, -1}, .x = 150, .y = 40, .normalFont = 8, .selectedFont = 8, .tag = addNodeDlg::kTagConfirm},
    {.normal = "UI_button_new_wjqh0018.png", .selected = "UI_button_new_wjqh0018_1.png", .text = "取消",
     .textOffset = {0, -1}, .x = 360, .y = 40, .normalFont = 8, .selectedFont = 8, .tag = addNodeDlg::kTagCancel},
};

}  // namespace

BagPurchase openBagPurchase() {
    GameInfo* store = GameInfo::getInstance();
    const playerBaseInfo& player = store->getPlayerInfo();
    switch (store->getBagContent()) {
        // Content 1 maps to kind 1 and content 5 to kind 4. Equipment content maps to kind 2 for
        // kind filter 10 and to kind 3 for filter 9.
        case kContentGenerals: return {kBagGenerals, player.generalPKGNum};
        case kContentProps: return {kBagProps, player.buyToolPKGNum};
        case kContentEquipment:
            if (store->getBagFilter(kFilterKind) == kFilterTreasures) return {kBagTreasures, player.buyTreasurePKGNum};
            if (store->getBagFilter(kFilterKind) == kFilterEquipment) return {kBagEquipment, player.buyEquipmentPKGNum};
            // An equipment bag of no known kind shows the equipment price but buys nothing.
            return {0, player.buyEquipmentPKGNum};
        default: return {0, player.buyEquipmentPKGNum};
    }
}

addNodeDlg* addNodeDlg::create() { return createNode<addNodeDlg>(); }

bool addNodeDlg::init() {
    if (!CGameDlgBase::init()) return false;
    // Everything is raised by 5/7 of the adapted offset; the menu gets the same shift, cut to a
    // whole number.
    const float s = GameInfo::getAdaptOffsetX(1.0f) * 5 / 7;
    placeMade(this, nineSlice("UI_button_new_csbb0005.png", kFrameInsets, kFrameSize), emptyNode(), {0, s});
    placeNode(this, kTitle, {0, s});
    const BagPurchase bag = openBagPurchase();
    // The price is the purchases so far plus 5: after 3 purchases it reads 8.
    placeNode(this, kPrice, {0, s}, formatted("购买5个背包上限，需要花费%d个元宝", bag.bought + kPlacesBought).c_str());
    CGameMenuHelper builder;
    builder.addItems(kButtons, this, menu_selector(addNodeDlg::onMenu), {0, static_cast<float>(static_cast<int>(s))});
    builder.createMenu(this);
    m_bagKind = 0;
    return true;
}

void addNodeDlg::onMenu(CCObject* sender) {
    // alive spans the whole handler, which still writes m_bagKind after close().
    const CKeepAlive alive(this);
    switch (static_cast<CCNode*>(sender)->getTag()) {
        case kTagClose:
        case kTagCancel: close(); break;
        case kTagConfirm:
            close();
            m_bagKind = openBagPurchase().kind;
            // Kind 0 means no bag that can grow is open. The dialog is already closed, so the tap
            // only logs.
            if (m_bagKind == 0) {
                LOGE("bag content %u has no places to buy; nothing sent", GameInfo::getInstance()->getBagContent());
                break;
            }
            // Kinds 1 to 4 fit in the short the request takes.
            gameScene::beginRequest()->snToGetAddBagMaxNum(static_cast<short>(m_bagKind));
            break;
        default: break;
    }
}

}  // namespace velkor
