#ifndef VELKOR_MAIN_MAINSTATICLAYER_H
#define VELKOR_MAIN_MAINSTATICLAYER_H

// The top bar of the main screens with a player bar: name, VIP badge,
// level, gold, silver, power, and the experience, stamina and energy bars
// (stamina and energy regenerate, so their bars are redrawn every second).
// A tap on the bar opens the player information dialog unless feature
// switch 22 is 2; the touch goes on to the layers below either way.

#include "CCLayer.h"
#include "main/MainInterfaces.h"

class C9ProgressBar;

namespace velkor {

class CMainStaticLayer : public cocos2d::CCLayer, public CPlayerInfoInterface {
public:
    // The player information dialog the bar opens; the dialog's owner
    // installs its maker (null: the tap opens nothing).
    using DialogMaker = cocos2d::CCNode* (*)();
    static void setPlayerDialogMaker(DialogMaker maker);

    static CMainStaticLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    cocos2d::CCNode* toNode() override { return this; }
    void updateStrength() override;
    void reLoadPlayerInfo() override;

    C9ProgressBar* getStaminaBar() const { return m_staminaBar; }
    C9ProgressBar* getEnergyBar() const { return m_energyBar; }

private:
    void loadPlayerInfo();
    void tick(float dt);

    C9ProgressBar* m_staminaBar = nullptr;
    C9ProgressBar* m_energyBar = nullptr;
    cocos2d::CCNode* m_background = nullptr;
};

}  // namespace velkor

#endif
