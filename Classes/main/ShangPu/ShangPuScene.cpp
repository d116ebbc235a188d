/*
 * Runs the shop scene. It opens plainly or at an item row, switches the layer's page when a
 * shop-ready reply arrives, and handles buying and using items. A buy compares count times price
 * against the player's gold or silver, keeps the count in m_buyCount, and sends the request; the
 * buy reply uses that count to update the stored item figures. Every layer call goes through
 * shopLayer, which is null when the first child is not the shop layer, so a reply that arrives
 * while that happens only updates the store.
 */
#include "main/ShangPu/ShangPuScene.h"

#include <cstdint>

#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"
#include "tcpengine/session.h"

namespace velkor {

namespace {

// Currency kinds of an item's price.
constexpr int kPaidInSilver = 1, kPaidInGold = 2;
// "银两不足  提示" among the client texts.
constexpr int kTextNotEnoughSilver = 82;

}  // namespace

void CShangPuScene::show() { showPlainScene<CShangPuScene, CShangPuLayer>(); }

void CShangPuScene::showItemRow(Page page, int row) {
    CShangPuScene* shop = newScene<CShangPuScene>();
    // The retain/release pair keeps shop alive through the page setup below, whatever presentScene
    // does with its own reference.
    shop->retain();
    presentScene(shop, [] { return CShangPuLayer::create(); });
    if (CShangPuLayer* layer = shop->shopLayer()) {
        // The page is set first, and the row is then located on it.
        if (page == Page::Gifts)
            layer->showVipGiftPage();
        else
            layer->showToolPage();
        layer->onLocateProps(row);
    }
    shop->release();
}

CShangPuLayer* CShangPuScene::shopLayer() { return firstChildAs<CShangPuLayer>(this); }

void CShangPuScene::onSwitchAccountDone() {
    CMainScene::onSwitchAccountDone();
    // After the base handling, the card-draw cooldown is requested again.
    beginRequest()->snToGetDrawCardRemainingCDTime();
}

void CShangPuScene::onToolShopReady(bool) {
    if (CShangPuLayer* layer = shopLayer()) layer->showToolPage();
}

void CShangPuScene::onVipRewardReady(bool) {
    if (CShangPuLayer* layer = shopLayer()) layer->showVipGiftPage();
}

void CShangPuScene::onLocateProps(int row) {
    if (auto* layer = firstChildOf<CShangPuLayer>()) layer->onLocateProps(row);
}

void CShangPuScene::onBuyTool(int index, bool fromGiftList, int count) {
    GameInfo* info = GameInfo::getInstance();
    ToolInfo item;
    if (fromGiftList)
        info->getShopToolInfoByIndex(item, index);
    else
        info->getToolInfoByIndex(item, index, true);
    // Counted in 64 bits: a large count times a large price must not wrap
    // into an affordable sum.
    const int64_t cost = int64_t{count} * item.tool_velue;
    const playerBaseInfo& player = info->getPlayerInfo();
    // A price kind other than 1 or 2 is never affordable and ends in the silver notice. For
    // example, 3 items at 50 gold cost 150; with 120 gold that is not affordable, so the gold
    // dialog opens.
    const bool affordable = (item.buy_type == kPaidInGold && cost <= player.gold) ||
                            (item.buy_type == kPaidInSilver && cost <= player.silver);
    if (affordable) {
        // The buy reply carries only the item id, so the count is kept here for onBuyProps.
        m_buyCount = count;
        // The count goes out narrowed to short.
        beginRequest()->snToBuyProps(item.tool_tid, static_cast<short>(count));
    } else if (item.buy_type == kPaidInGold) {
        if (gameScene* scene = gameScene::getCurrentScene()) scene->showGoldDlg();
    } else {
        showNotice(clientErrorTexts[kTextNotEnoughSilver]);
    }
}

void CShangPuScene::onBuyProps(int16_t itemId) {
    GameInfo* info = GameInfo::getInstance();
    ToolInfo item;
    info->getToolInfoByTid(item, itemId);
    const ToolOnlineInfo entry = info->getToolOnlineInfo(itemId);
    // For example, with buy_count 10 and m_buyCount 3, 30 is added both to the held count and to
    // state2.
    const int bought = item.buy_count * m_buyCount;
    // Today's count grows only for items with a daily limit.
    const int today = entry.state1 + (item.maxUseNumOneday != 0 ? m_buyCount : 0);
    info->updateToolNum(itemId, entry.count + bought, today, entry.state2 + bought);
    showNotice("购买成功");
    if (CShangPuLayer* layer = shopLayer()) {
        layer->reLoadPlayerInfo();
        layer->refreshLists();
    }
}

void CShangPuScene::onUseProps(int16_t itemId) {
    GameInfo* info = GameInfo::getInstance();
    const ToolOnlineInfo entry = info->getToolOnlineInfo(itemId);
    // The held count drops by one before the gift is examined.
    info->updateToolNum(itemId, entry.count - 1, -1, -1);
    ToolInfo used;
    info->getToolInfoByTid(used, itemId);
    CShangPuLayer* layer = shopLayer();
    // Each call gives a text callback bound to one flag; with a null layer the callback does
    // nothing.
    const auto tips = [layer](bool flag) {
        return [layer, flag](const std::string& text) {
            if (layer) layer->showTips(text.c_str(), flag);
        };
    };
    const BATTLE_RESULT gift = info->getGetGift();
    // applyPendingUseTool runs only when the gift lists lost goods. If it succeeds, those goods
    // are reported with flag true; otherwise the item's own message is shown with flag false.
    if (!gift.lost.empty() && info->applyPendingUseTool())
        reportUsedGoods(used, gift.lost, tips(true));
    else
        tips(false)(used.tool_msg);
    if (layer) {
        layer->reLoadPlayerInfo();
        layer->refreshLists();
    }
}

}  // namespace velkor
