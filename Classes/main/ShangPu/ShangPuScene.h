#ifndef VELKOR_MAIN_SHANGPU_SHANGPUSCENE_H
#define VELKOR_MAIN_SHANGPU_SHANGPUSCENE_H

// The shop (500): the shop hall with its tavern, items and gift packs as the
// content of its main layer. Buying checks the price against the player's
// gold or silver before anything is sent; the purchase and item-use replies
// update the bag entry and tell the player through the hall's notices.
//
// The buy count is the count of the last purchase sent (the purchase request
// carries it too): the reply adds the item's unit amount times that count,
// and counts it against an item's daily limit.

#include "data/SceneIds.h"
#include "main/ShangPu/DrawCardScene.h"

namespace velkor {

class CShangPuLayer;

class CShangPuScene : public CDrawCardScene {
public:
    enum class Page { Items, Gifts };
    // The row of the item the arena and a material's plunder targets run short of.
    static constexpr int kModeItemRow = 15;

    CShangPuScene() : CDrawCardScene(kSceneShangPu) {}
    static void show();
    // Opens the shop (no same-scene check) on a page, its item list at a row.
    static void showItemRow(Page page, int row);

    void onSwitchAccountDone() override;
    void onToolShopReady(bool) override;
    void onShangPuRefresh(int count) override { m_buyCount = count; }
    void onVipRewardReady(bool) override;
    void onBuyProps(int16_t itemId) override;
    void onUseProps(int16_t itemId) override;
    void onLocateProps(int row) override;
    // An item of all templates, or of the gift list; nothing is sent when
    // the player cannot pay.
    void onBuyTool(int index, bool fromGiftList, int count) override;

    int getBuyCount() const { return m_buyCount; }

private:
    // The shop layer when it is the scene's first child (not with the bag open).
    CShangPuLayer* shopLayer();

    int m_buyCount = 0;
};

}  // namespace velkor

#endif
