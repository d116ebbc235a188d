/*
 * Builds the frame shared by the main screens in three steps. CMainBaseLayer adds side fillers,
 * the back layer and a button bar chosen from the running scene. CMainLayer adds a top bar before
 * that base set-up. CBaseInfoLayer adds an info strip with gold, silver and power figures, plus an
 * optional energy or stamina counter. Entering any of them shows the level-up box again while the
 * store's level-up delay is set. The top-bar and info variants refresh the player's figures
 * through reLoadPlayerInfo.
 */
#include "main/MainBaseLayer.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/NodeRow.h"
#include "framework/ShengJiInfoBox.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"
#include "gamescene.h"
#include "main/MainBackLayer.h"
#include "main/MainButtonLayer.h"
#include "main/MainStaticLayer.h"
#include "main/MgrNewGuide.h"

using namespace cocos2d;

namespace velkor {

namespace {

// The screens that take the guild button bar.
constexpr int kGuildScenes[] = {kSceneConsortiaShop,         kSceneConsortiaMain,      kSceneConsortiaMember,
                                kSceneConsortiaJunTuan,      kSceneConsortiaDaTing,    kSceneCraftGongHuiBattle,
                                kSceneConsortiaChuZheng,     kSceneConsortiaChuZhengStatus};

constexpr const char* kFillerBar = "UI_button_shipei.png";
// The fillers sit just outside the 0 to 640 span, the left one flipped, and draw above the frame
// at z 1000.
constexpr float kLeftFillerX = -85, kRightFillerX = 640;
constexpr int kFillerZ = 1000;
constexpr int kFrameZ = 1;
constexpr int kLevelUpBoxZ = 3;

// The info strip; y values hang from the top edge.
constexpr NodeRow kStrip = frameNode("UI_button_new_boss0012.png").at(321, 905).zOrder(kFrameZ);
constexpr float kFiguresY = 895;
constexpr float kGoldX = 400, kSilverX = 522, kPowerX = 120;
constexpr float kFiguresSize = 18;
constexpr float kCounterRight = 330, kCaptionY = 894;
constexpr float kCaptionSize = 22;

// Looks up the running scene's id in the guild list; when there is no running scene, the ordinary
// bar is used.
bool onGuildScreen() {
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return false;
    const int id = scene->getSceneId();
    return std::find(std::begin(kGuildScenes), std::end(kGuildScenes), id) != std::end(kGuildScenes);
}

void addFiller(CCNode* layer, float x, bool flipped) {
    CCSprite* filler = CSpriteManage::createSprite(kFillerBar);
    if (!filler) return;
    filler->setAnchorPoint(CCPoint(0, 0));
    filler->setFlipX(flipped);
    filler->setPosition(CCPoint(x, 0));
    layer->addChild(filler, kFillerZ);
}

// Labels start empty and are anchored at their bottom-left, so the figures extend rightwards from
// x.
CCLabelTTF* figuresLabel(CCNode* parent, float x, float y) {
    CCLabelTTF* label = CCLabelTTF::create("", kYaHeiFont, kFiguresSize);
    label->setAnchorPoint(CCPoint(0, 0));
    label->setColor(kColor09);
    label->setPosition(CCPoint(x, y));
    parent->addChild(label, kFrameZ);
    return label;
}

}  // namespace

// ---- base ----

bool CMainBaseLayer::initMainLayer(bool flag) {
    if (!CBaseLayer::init()) return false;
    addFiller(this, kLeftFillerX, true);
    addFiller(this, kRightFillerX, false);
    // A second set-up keeps the back layer it made first.
    if (!m_messageLayer) m_messageLayer = CMainBackLayer::create();
    // Added only when it has no parent, so a second set-up does not add it twice.
    if (m_messageLayer && !m_messageLayer->toNode()->getParent()) addChild(m_messageLayer->toNode(), kFrameZ);
    // The bar is chosen once, from the running scene. A guild scene gets the guild bar and leaves
    // m_buttonLayer null, so showButtonLayer and hideButtonLayer do nothing there.
    if (onGuildScreen()) {
        m_guildButtonLayer = CGongHuiMainButtonLayer::create(flag);
        if (m_guildButtonLayer) addChild(m_guildButtonLayer, kFrameZ);
    } else {
        m_buttonLayer = CMainButtonLayer::create(flag);
        if (m_buttonLayer) addChild(m_buttonLayer, kFrameZ);
    }
    return true;
}

void CMainBaseLayer::onEnter() {
    CBaseLayer::onEnter();
    GameInfo* info = GameInfo::getInstance();
    if (info->getLevelUpDelay()) showLevelUpBox(info->getPlayerInfo().level);
}

void CMainBaseLayer::showButtonLayer() {
    if (m_buttonLayer) m_buttonLayer->setVisible(true);
}

void CMainBaseLayer::hideButtonLayer() {
    if (m_buttonLayer) m_buttonLayer->setVisible(false);
}

// The box clears the level-up delay when the player closes it; until then
// every main screen entered shows it again.
void CMainBaseLayer::showLevelUpBox(int level) {
    CMgrNewGuide::getInstance()->startNewGuide(CMgrNewGuide::kLevelGuide);
    // The level guide starts even when the box cannot be created.
    if (CShengJiInfoBox* box = CShengJiInfoBox::create(static_cast<short>(level))) addChild(box, kLevelUpBoxZ);
}

// ---- with the top bar ----

bool CMainLayer::initMainLayer(bool flag) {
    // Added before the base set-up, so at the same z the top bar is drawn below the back layer and
    // the button bar.
    if (CMainStaticLayer* bar = CMainStaticLayer::create()) {
        m_topBar = bar;
        addChild(m_topBar->toNode(), kFrameZ);
    }
    return CMainBaseLayer::initMainLayer(flag);
}

void CMainLayer::onEnter() {
    CMainBaseLayer::onEnter();
    // Refreshed on every entry, after the base onEnter has had its chance to show the level-up
    // box.
    reLoadPlayerInfo();
}

void CMainLayer::reLoadPlayerInfo() {
    if (m_topBar) m_topBar->reLoadPlayerInfo();
}

// ---- with the info strip ----

bool CBaseInfoLayer::init() {
    if (!initMainLayer(false)) return false;
    // The same offset lifts the strip and all three labels, so they move together.
    const float lift = GameInfo::getAdaptOffsetX(1.0f);
    placeNode(this, kStrip, {0, lift});
    m_gold = figuresLabel(this, kGoldX, kFiguresY + lift);
    m_silver = figuresLabel(this, kSilverX, kFiguresY + lift);
    m_power = figuresLabel(this, kPowerX, kFiguresY + lift);
    reLoadPlayerInfo();
    return true;
}

void CBaseInfoLayer::showEnergy() { showCounter(Counter::Energy); }
void CBaseInfoLayer::showStamina() { showCounter(Counter::Stamina); }

void CBaseInfoLayer::showCounter(Counter counter) {
    m_counter = counter;
    const float lift = GameInfo::getAdaptOffsetX(1.0f);
    // The value label is made first because the caption's position depends on the value's width.
    m_counterValue = CCLabelTTF::create(counterText().c_str(), kYaHeiFont, kFiguresSize);
    m_counterValue->setAnchorPoint(CCPoint(1, 0));
    m_counterValue->setPosition(CCPoint(kCounterRight, kFiguresY + lift));
    addChild(m_counterValue, kFrameZ);
    const bool energy = counter == Counter::Energy;
    m_counterCaption = CCLabelTTF::create(energy ? "精力:" : "体力:", kDefaultFont, kCaptionSize);
    m_counterCaption->setAnchorPoint(CCPoint(1, 0));
    m_counterCaption->setColor(energy ? kColor26 : ccColor3B{250, 200, 40});
    addChild(m_counterCaption, kFrameZ);
    placeCaption();
}

std::string CBaseInfoLayer::counterText() const {
    const playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    const bool energy = m_counter == Counter::Energy;
    // Energy uses the pvp figures and stamina the plain ones; each counter passes its own four
    // figures to calcRecoverValue.
    const int cap = energy ? p.maxpvpstamina : p.maxstamina;
    const int now = energy ? GameInfo::calcRecoverValue(p.pvpdeltatime, p.pvpincreasepresecond, cap, p.pvpstamina)
                           : GameInfo::calcRecoverValue(p.deltatime, p.increasepresecond, cap, p.stamina);
    char text[32];
    // For example, 45 of 100 reads "45/100"; 32 bytes hold two full ints and the slash.
    std::snprintf(text, sizeof text, "%d/%d", now, cap);
    return text;
}

void CBaseInfoLayer::placeCaption() {
    // The caption ends where the value begins. A value 50 wide puts the caption's right edge at x
    // 280, one unit below the figures' row.
    m_counterCaption->setPosition(CCPoint(kCounterRight - m_counterValue->getContentSize().width,
                                         kCaptionY + GameInfo::getAdaptOffsetX(1.0f)));
}

// The counter is recomputed from the figures it shows (stamina on the one
// screen that shows stamina).
void CBaseInfoLayer::reLoadPlayerInfo() {
    const playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    if (m_gold) m_gold->setString(std::to_string(p.gold).c_str());
    if (m_silver) m_silver->setString(std::to_string(p.silver).c_str());
    if (m_power) m_power->setString(std::to_string(p.allpower).c_str());
    // With no counter shown, only the three figures update.
    if (!m_counterValue) return;
    m_counterValue->setString(counterText().c_str());
    // The caption is moved again because the value's width changes with its digits, as from
    // "9/100" to "10/100".
    placeCaption();
}

}  // namespace velkor
