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
    if (!messageLayer_) messageLayer_ = CMainBackLayer::create();
    if (messageLayer_ && !messageLayer_->toNode()->getParent()) addChild(messageLayer_->toNode(), kFrameZ);
    if (onGuildScreen()) {
        guildButtonLayer_ = CGongHuiMainButtonLayer::create(flag);
        if (guildButtonLayer_) addChild(guildButtonLayer_, kFrameZ);
    } else {
        buttonLayer_ = CMainButtonLayer::create(flag);
        if (buttonLayer_) addChild(buttonLayer_, kFrameZ);
    }
    return true;
}

void CMainBaseLayer::onEnter() {
    CBaseLayer::onEnter();
    GameInfo* info = GameInfo::getInstance();
    if (info->getLevelUpDelay()) showLevelUpBox(info->getPlayerInfo().level);
}

void CMainBaseLayer::showButtonLayer() {
    if (buttonLayer_) buttonLayer_->setVisible(true);
}

void CMainBaseLayer::hideButtonLayer() {
    if (buttonLayer_) buttonLayer_->setVisible(false);
}

// The box clears the level-up delay when the player closes it; until then
// every main screen entered shows it again.
void CMainBaseLayer::showLevelUpBox(int level) {
    CMgrNewGuide::getInstance()->startNewGuide(CMgrNewGuide::kLevelGuide);
    if (CShengJiInfoBox* box = CShengJiInfoBox::create(static_cast<short>(level))) addChild(box, kLevelUpBoxZ);
}

// ---- with the top bar ----

bool CMainLayer::initMainLayer(bool flag) {
    if (CMainStaticLayer* bar = CMainStaticLayer::create()) {
        topBar_ = bar;
        addChild(topBar_->toNode(), kFrameZ);
    }
    return CMainBaseLayer::initMainLayer(flag);
}

void CMainLayer::onEnter() {
    CMainBaseLayer::onEnter();
    reLoadPlayerInfo();
}

void CMainLayer::reLoadPlayerInfo() {
    if (topBar_) topBar_->reLoadPlayerInfo();
}

// ---- with the info strip ----

bool CBaseInfoLayer::init() {
    if (!initMainLayer(false)) return false;
    const float lift = GameInfo::getAdaptOffsetX(1.0f);
    placeNode(this, kStrip, {0, lift});
    gold_ = figuresLabel(this, kGoldX, kFiguresY + lift);
    silver_ = figuresLabel(this, kSilverX, kFiguresY + lift);
    power_ = figuresLabel(this, kPowerX, kFiguresY + lift);
    reLoadPlayerInfo();
    return true;
}

void CBaseInfoLayer::showEnergy() { showCounter(Counter::Energy); }
void CBaseInfoLayer::showStamina() { showCounter(Counter::Stamina); }

void CBaseInfoLayer::showCounter(Counter counter) {
    counter_ = counter;
    const float lift = GameInfo::getAdaptOffsetX(1.0f);
    counterValue_ = CCLabelTTF::create(counterText().c_str(), kYaHeiFont, kFiguresSize);
    counterValue_->setAnchorPoint(CCPoint(1, 0));
    counterValue_->setPosition(CCPoint(kCounterRight, kFiguresY + lift));
    addChild(counterValue_, kFrameZ);
    const bool energy = counter == Counter::Energy;
    counterCaption_ = CCLabelTTF::create(energy ? "精力:" : "体力:", kDefaultFont, kCaptionSize);
    counterCaption_->setAnchorPoint(CCPoint(1, 0));
    counterCaption_->setColor(energy ? kColor26 : ccColor3B{250, 200, 40});
    addChild(counterCaption_, kFrameZ);
    placeCaption();
}

std::string CBaseInfoLayer::counterText() const {
    const playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    const bool energy = counter_ == Counter::Energy;
    const int cap = energy ? p.maxpvpstamina : p.maxstamina;
    const int now = energy ? GameInfo::calcRecoverValue(p.pvpdeltatime, p.pvpincreasepresecond, cap, p.pvpstamina)
                           : GameInfo::calcRecoverValue(p.deltatime, p.increasepresecond, cap, p.stamina);
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", now, cap);
    return text;
}

void CBaseInfoLayer::placeCaption() {
    counterCaption_->setPosition(CCPoint(kCounterRight - counterValue_->getContentSize().width,
                                         kCaptionY + GameInfo::getAdaptOffsetX(1.0f)));
}

// The counter is recomputed from the figures it shows (stamina on the one
// screen that shows stamina).
void CBaseInfoLayer::reLoadPlayerInfo() {
    const playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    if (gold_) gold_->setString(std::to_string(p.gold).c_str());
    if (silver_) silver_->setString(std::to_string(p.silver).c_str());
    if (power_) power_->setString(std::to_string(p.allpower).c_str());
    if (!counterValue_) return;
    counterValue_->setString(counterText().c_str());
    placeCaption();
}

}  // namespace velkor
