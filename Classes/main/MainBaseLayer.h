#ifndef VELKOR_MAIN_MAINBASELAYER_H
#define VELKOR_MAIN_MAINBASELAYER_H

// The frame of every main screen. CMainBaseLayer adds the filler bars at the
// screen edges, the back layer with the broadcast ticker and the bottom
// button bar (the guild bar on the guild screens); CMainLayer adds the full
// top bar of the player; CBaseInfoLayer a compact strip with power, gold,
// silver and one counter (energy or stamina) for the battle-mode screens.
//
// A screen's layer derives from one of them and calls `initMainLayer(false)`
// (CBaseInfoLayer: its `init`) first in its own init. The running scene
// reaches the layer as its first CMainBaseLayer child; the reply decoders
// redraw the player figures through `reLoadPlayerInfo`.

#include "main/MainInterfaces.h"

namespace cocos2d {
class CCLabelTTF;
}

namespace velkor {

class CMainButtonLayer;
class CGongHuiMainButtonLayer;

class CMainBaseLayer : public CBaseLayer, public CPlayerInfoInterface {
public:
    void onEnter() override;

    // The shared set-up; `flag` goes to the button bar unchanged.
    virtual bool initMainLayer(bool flag);
    void reLoadPlayerInfo() override {}
    void updateStrength() override {}
    cocos2d::CCNode* toNode() override { return this; }

    // The bottom button bar shown or hidden (the guild bar stays).
    void showButtonLayer();
    void hideButtonLayer();
    // The level-up box for the level, after the guide of that level started.
    void showLevelUpBox(int level);

    CMainButtonLayer* getButtonLayer() const { return m_buttonLayer; }
    CGongHuiMainButtonLayer* getGuildButtonLayer() const { return m_guildButtonLayer; }
    CMessageInterface* getMessageLayer() const { return m_messageLayer; }

private:
    CMainButtonLayer* m_buttonLayer = nullptr;
    CGongHuiMainButtonLayer* m_guildButtonLayer = nullptr;
    CMessageInterface* m_messageLayer = nullptr;
};

class CMainLayer : public CMainBaseLayer {
public:
    void onEnter() override;
    bool initMainLayer(bool flag) override;
    void reLoadPlayerInfo() override;

    CPlayerInfoInterface* getTopBar() const { return m_topBar; }

private:
    CPlayerInfoInterface* m_topBar = nullptr;
};

class CBaseInfoLayer : public CMainBaseLayer {
public:
    bool init() override;
    void reLoadPlayerInfo() override;

    // One counter beside the strip's figures, added once by a screen's init.
    void showEnergy();
    void showStamina();

    cocos2d::CCLabelTTF* getCounterLabel() const { return m_counterValue; }
    cocos2d::CCLabelTTF* getCounterCaption() const { return m_counterCaption; }

private:
    enum class Counter { None, Energy, Stamina };
    void showCounter(Counter counter);
    // The counter's value after regeneration and its cap, as "%d/%d".
    std::string counterText() const;
    void placeCaption();

    cocos2d::CCLabelTTF* m_gold = nullptr;
    cocos2d::CCLabelTTF* m_silver = nullptr;
    cocos2d::CCLabelTTF* m_power = nullptr;
    cocos2d::CCLabelTTF* m_counterValue = nullptr;
    cocos2d::CCLabelTTF* m_counterCaption = nullptr;
    Counter m_counter = Counter::None;
};

}  // namespace velkor

#endif
