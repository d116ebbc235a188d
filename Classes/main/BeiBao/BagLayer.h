#ifndef VELKOR_MAIN_BEIBAO_BAGLAYER_H
#define VELKOR_MAIN_BEIBAO_BAGLAYER_H

// The bag is no scene of its own: the main scene's `showBagPage` lays a
// CBagLayer over the running screen in place of the screen's first child,
// the layer it covers. The bag keeps that layer alive and out of the scene
// while it shows (removed without cleanup, so its actions and schedules
// stay as they were) and puts it back under the same parent when it leaves,
// emptying the rows' shared toggle list (BagToggles.h) first.
// The bag screen itself (CBeiBaoMainNode) is the layer's content, kept
// through its CBagInterface; every forwarder does nothing without one.

#include "framework/SpriteManage.h"
#include "main/MainBaseLayer.h"

namespace cocos2d {
class CCLayer;
}
class gameScene;

namespace velkor {

class CBagLayer : public CMainBaseLayer {
public:
    // The bag over `covered` (may be null: then nothing is detached or put back).
    static CBagLayer* create(cocos2d::CCLayer* covered);
    ~CBagLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The list's scroll position is kept for the next reload.
    virtual void saveNowPosition();

    void loadGeneral();
    void loadEquip();
    void loadFormation();
    void loadTool();
    void loadVIPReward();
    void onUpdateInfo();
    void reSetBag();
    void refresh();
    void selectForSellByStar(int star);
    void clearSelectForSell();
    void setMaxHight(int rows);
    void getOnlineDateAndReload();

    CBagInterface* getContent() const { return m_content; }
    cocos2d::CCLayer* getCoveredLayer() const { return m_covered; }

private:
    bool initCovering(cocos2d::CCLayer* covered);
    template <class... Params, class... Args>
    void forward(void (CBagInterface::*op)(Params...), Args... args) {
        if (m_content) (m_content->*op)(args...);
    }

    CBagInterface* m_content = nullptr;
    cocos2d::CCLayer* m_covered = nullptr;
    // Whether this layer holds a reference on the covered layer.
    bool m_holding = false;
    CSpriteFramesHelper m_frames;
};

// Opens the bag over `scene` on a page: 0 generals, 1 equipment, 3
// formations, 4 items, 5 VIP rewards; 2 and other values load no page. The
// scene's first child is reused when it is a bag already; nothing opens on
// the activity hall.
void showBagPage(gameScene* scene, int page);

// The store's material card list rebuilt for a bag content (4, 2 or 1; any
// other kind leaves it empty).
void buildMaterialCardList(int kind);

// The scene's first bag layer taken off; false without one.
bool closeBagLayer(gameScene* scene);

}  // namespace velkor

#endif
