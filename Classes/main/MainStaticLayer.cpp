/*
 * Builds the top player bar from GameInfo's player record. A one-second tick recomputes the
 * recovered stamina and energy values to keep their bars current. reLoadPlayerInfo rebuilds
 * everything from scratch, clearing the cached pointers first. Touching the background opens the
 * dialog built by the maker given to setPlayerDialogMaker, on the running scene's base layer,
 * unless the function switch turns it off. Touches are never claimed, so they still reach other
 * handlers.
 */
#include "main/MainStaticLayer.h"

#include <cstdio>
#include <string>

#include "CCLabelAtlas.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ProgressBar.h"
#include "framework/UIConstants.h"
#include "gamescene.h"

using namespace cocos2d;

namespace velkor {

namespace {

// One maker shared by every bar; while it is null, touches open nothing.
CMainStaticLayer::DialogMaker s_playerDialog = nullptr;

// The switch id and value that ccTouchBegan checks before opening the dialog.
constexpr int kSwitchPlayerDialog = 22;
constexpr int kSwitchedOff = 2;
constexpr float kBarWidth = 177;
// The bar hangs 34 points below the top edge.
constexpr float kBackgroundDrop = 34;

// Tags run from 1 upward in this order.
enum Tag { kTagVip = 1, kTagName, kTagGold, kTagSilver, kTagLevelBadge, kTagPower };

// y values that hang from the top edge; the layout adds a tall screen's
// extra height to them.
constexpr NodeRow kBarNodes[] = {
    frameNode("VIP_%02d.png").anchored(0, 0).at(270, 895).scaled(0.9f).tagged(kTagVip),
    textLabel(22, "%s").anchored(0, 0).at(125, 895).coloured(kColor09).tagged(kTagName),
};
// The gold and silver figures are centred horizontally on their x.
constexpr NodeRow kGold = NodeRow{}.anchored(0.5f, 0).at(440, 896).tagged(kTagGold);
constexpr NodeRow kSilver = NodeRow{}.anchored(0.5f, 0).at(575, 896).tagged(kTagSilver);
constexpr float kFiguresSize = 18;
// The badge hangs from its top edge; loadPlayerInfo places it at the background's top instead of
// at a fixed y.
constexpr NodeRow kLevelBadge = frameNode("UI_button_new_sy001.png").anchored(0.5f, 1).tagged(kTagLevelBadge);
constexpr float kLevelBadgeX = 104;
constexpr float kLevelSize = 13;
constexpr float kLevelTextY = 13;
constexpr NodeRow kPower = NodeRow{}.at(563, 845).scaled(0.5f).tagged(kTagPower);
constexpr const char* kPowerDigits = "UI_button_LVshuzi.png";

struct BarSpec {
    const char* frame;
    float x, y;
};
// The three bars share x 183 and step down by 30 points, at 867, 837 and 807 before the lift is
// added.
constexpr BarSpec kExperienceBar{"UI_button_new_sy003.png", 183, 867};
constexpr BarSpec kStaminaBar{"UI_button_new_sy004.png", 183, 837};
constexpr BarSpec kEnergyBar{"UI_button_new_sy005.png", 183, 807};

CCLabelTTF* figures(const std::string& text, float size) {
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), kYaHeiFont, size);
    label->setColor(kColor09);
    return label;
}

C9ProgressBar* bar(CCNode* parent, const BarSpec& spec, float lift) {
    // Returns null without adding anything when the bar cannot be made; every caller guards the
    // result.
    C9ProgressBar* bar = C9ProgressBar::create(spec.frame, kBarWidth);
    if (!bar) return nullptr;
    bar->setPosition(CCPoint(spec.x, spec.y + lift));
    parent->addChild(bar);
    return bar;
}

int staminaNow(const playerBaseInfo& p) {
    // GameInfo derives the current value from the stored amount, its maximum, the time delta and
    // the per-second increase, so the bars move between server updates.
    return GameInfo::calcRecoverValue(p.deltatime, p.increasepresecond, p.maxstamina, p.stamina);
}
int energyNow(const playerBaseInfo& p) {
    return GameInfo::calcRecoverValue(p.pvpdeltatime, p.pvpincreasepresecond, p.maxpvpstamina, p.pvpstamina);
}

}  // namespace

void CMainStaticLayer::setPlayerDialogMaker(DialogMaker maker) { s_playerDialog = maker; }

CMainStaticLayer* CMainStaticLayer::create() { return createNode<CMainStaticLayer>(); }

bool CMainStaticLayer::init() {
    if (!CCLayer::init()) return false;
    setTouchEnabled(true);
    schedule(schedule_selector(CMainStaticLayer::tick), 1.0f);
    loadPlayerInfo();
    return true;
}

void CMainStaticLayer::loadPlayerInfo() {
    const playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    // The adaptation offset is added to each fixed y; the background and the level badge use the
    // design height instead.
    const float lift = GameInfo::getAdaptOffsetX(1.0f);
    const CCSize design = CGameAdapt::getInstance()->getDesignSize();
    m_background = CCSprite::createWithSpriteFrameName("UI_button_new_sy002.png");
    if (m_background) {
        m_background->setAnchorPoint(CCPoint(0, 1));
        m_background->setPosition(CCPoint(0, design.height - kBackgroundDrop));
        addChild(m_background);
    }
    char vip[32];
    // The frame name is formatted from the VIP level with two digits: level 3 gives VIP_03.png.
    std::snprintf(vip, sizeof vip, kBarNodes[0].source, static_cast<int>(p.vip));
    placeNode(this, kBarNodes[0].named(vip), {0, lift});
    placeNode(this, kBarNodes[1], {0, lift}, p.nick);
    placeMade(this, figures(std::to_string(p.gold), kFiguresSize), kGold, {0, lift});
    placeMade(this, figures(std::to_string(p.silver), kFiguresSize), kSilver, {0, lift});
    if (CCNode* badge = placeNode(this, kLevelBadge.at(kLevelBadgeX, design.height - kBackgroundDrop))) {
        CCLabelTTF* level = figures(std::to_string(p.level), kLevelSize);
        level->setAnchorPoint(CCPoint(0.5f, 0));
        level->setPosition(CCPoint(badge->getContentSize().width / 2, kLevelTextY));
        badge->addChild(level);
    }
    // Power digits come from a character atlas with 24 by 33 cells starting at '0'.
    placeMade(this, CCLabelAtlas::create(std::to_string(p.allpower).c_str(), kPowerDigits, 24, 33, '0'), kPower,
              {0, lift});
    // The experience bar counts from where this level began.
    if (C9ProgressBar* experience = bar(this, kExperienceBar, lift))
        experience->setValue(p.exp - p.levelValue7, p.expmax - p.levelValue7);
    m_staminaBar = bar(this, kStaminaBar, lift);
    m_energyBar = bar(this, kEnergyBar, lift);
    // Gives stamina and energy their first values now rather than one tick later.
    updateStrength();
}

void CMainStaticLayer::updateStrength() {
    const playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    if (m_staminaBar) m_staminaBar->setValue(staminaNow(p), p.maxstamina);
    if (m_energyBar) m_energyBar->setValue(energyNow(p), p.maxpvpstamina);
}

void CMainStaticLayer::tick(float) { updateStrength(); }

void CMainStaticLayer::reLoadPlayerInfo() {
    // Clearing the children takes the bars and background with it, so their pointers are nulled
    // before rebuilding. This keeps the tick's updateStrength away from stale nodes.
    removeAllChildrenWithCleanup(true);
    m_staminaBar = m_energyBar = nullptr;
    m_background = nullptr;
    loadPlayerInfo();
}

void CMainStaticLayer::onEnter() {
    // Registers for touches without swallowing them; onExit removes the registration.
    CGameMenuHelper::registerTouchSwallow(this, false);
    CCLayer::onEnter();
}

void CMainStaticLayer::onExit() {
    CGameMenuHelper::removeTouchDelegate(this);
    CCLayer::onExit();
}

bool CMainStaticLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // Every path returns false, so the bar never claims a touch, even after opening the dialog.
    if (!m_background || !s_playerDialog) return false;
    const CCPoint at = convertToNodeSpace(touch->getLocation());
    if (!m_background->boundingBox().containsPoint(at)) return false;
    if (GameInfo::getInstance()->getFunctionSwitch(kSwitchPlayerDialog) == kSwitchedOff) return false;
    gameScene* scene = gameScene::getCurrentScene();
    CBaseLayer* host = scene ? scene->firstChildOf<CBaseLayer>() : nullptr;
    if (!host) return false;
    if (CCNode* dialog = s_playerDialog()) {
        const CCSize design = CGameAdapt::getInstance()->getDesignSize();
        const CCSize size = dialog->getContentSize();
        dialog->setAnchorPoint(CCPoint(0, 0));
        dialog->setPosition(CCPoint((design.width - size.width) / 2,
                                    (design.height + GameInfo::getAdaptOffsetX(1.0f) - size.height) / 2));
        // The dialog is added to the base layer at z-order 3, not to this bar.
        host->addChild(dialog, 3);
    }
    return false;
}

}  // namespace velkor
