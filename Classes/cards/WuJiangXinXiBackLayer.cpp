/*
 * Draws the first selected general's portrait, star number and star row once in init, and creates
 * one empty label per kLineSpecs row. refreshInfo fills those labels each time the layer enters.
 * Each row gives its label's height, colour, format and the field it reads, so a new line needs
 * one more row and a matching kLines.
 */
#include "cards/WuJiangXinXiBackLayer.h"

#include "CCLabelTTF.h"
#include "cards/CardArt.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/GameStarHelp.h"
#include "framework/NodeRow.h"

using namespace cocos2d;

namespace {

constexpr float kFontSize = 25;
constexpr float kLinesX = 200;
constexpr ccColor3B kValueColour{254, 210, 85};

constexpr velkor::NodeRow kPortrait = velkor::emptyNode().at(180, 280);
constexpr velkor::NodeRow kStarNumber = velkor::emptyNode().at(160, 260);
constexpr CCPoint kStarRowAt{180, 250};
constexpr int kStarRowDirection = 2;

// read pulls one int from the general record, and format prints it through a single %d.
struct Line {
    float y;
    bool value;  // drawn in the value colour
    const char* format;
    int (*read)(const GeneralCardClint&);
};

// Rows run down the screen from y 700 to 450, 25 points apart except for a 50-point gap after the
// first.
constexpr Line kLineSpecs[CWuJiangXinXiBackLayer::kLines] = {
    {700, false, "武将gid:%d", [](const GeneralCardClint& g) { return g.gid; }},
    {650, false, "武器tid:%d", [](const GeneralCardClint& g) { return g.weapon.tid; }},
    {625, false, "武器gid:%d", [](const GeneralCardClint& g) { return g.weapon.gid; }},
    {600, false, "防具tid:%d", [](const GeneralCardClint& g) { return g.armor.tid; }},
    {575, false, "防具gid:%d", [](const GeneralCardClint& g) { return g.armor.gid; }},
    {550, false, "坐骑tid:%d", [](const GeneralCardClint& g) { return g.mount.tid; }},
    {525, false, "坐骑gid:%d", [](const GeneralCardClint& g) { return g.mount.gid; }},
    {500, true, "生命gid:%d", [](const GeneralCardClint& g) { return g.attrs.healthpower; }},
    {475, true, "攻击:%d", [](const GeneralCardClint& g) { return g.attrs.attack; }},
    {450, true, "防御:%d", [](const GeneralCardClint& g) { return g.attrs.defense; }},
};

// The store index of the first selected card; 0 when none is selected.
unsigned firstSelected() {
    // The index starts at 0, so if getSelectedCard writes nothing the result is 0.
    unsigned index = 0;
    GameInfo::getInstance()->getSelectedCard(&index, 1);
    return index;
}

}  // namespace

CWuJiangXinXiBackLayer* CWuJiangXinXiBackLayer::create() { return velkor::createNode<CWuJiangXinXiBackLayer>(); }

bool CWuJiangXinXiBackLayer::init() {
    if (!CCNode::init()) return false;
    m_frames.loadAll();

    velkor::GeneralCardEx general;
    // init reads the extended record for art and stars, while refreshInfo reads the plain record
    // for the numbers.
    GameInfo::getInstance()->getGeneralCardExByIndex(general, firstSelected());
    velkor::placeMade(this, velkor::scriptImage(general.general_large_image), kPortrait);
    velkor::placeMade(this, CSpriteManage::createSprite(velkor::formatted("%d.png", general.star).c_str()), kStarNumber);

    CGameStarHelp stars;
    stars.init("UI_button_new_fb0003.png", "UI_button_new_fb0005.png", general.star, 0, 1);
    stars.setAlign(kStarRowDirection);
    stars.setLevel(general.star);
    stars.setPosition(kStarRowAt.x, kStarRowAt.y);
    stars.setParent(this);

    for (int i = 0; i < kLines; ++i) {
        const Line& line = kLineSpecs[i];
        // Rows marked value take the value colour; the others use ttfLabel's default colour.
        m_lines[i] = line.value ? velkor::ttfLabel("", kDefaultFont, kFontSize, kValueColour) : velkor::ttfLabel("", kDefaultFont, kFontSize);
        m_lines[i]->setPosition(CCPoint(kLinesX, line.y));
        addChild(m_lines[i]);
    }
    return true;
}

void CWuJiangXinXiBackLayer::onEnter() {
    CCNode::onEnter();
    // Refreshing on every enter shows the current selection's numbers even when the layer was
    // built earlier; the portrait and stars are not redrawn.
    refreshInfo();
}

void CWuJiangXinXiBackLayer::refreshInfo() {
    const GeneralCardClint* general = GameInfo::getInstance()->getGeneralCardByIndex(firstSelected());
    // With no record, the labels keep their previous text, which is empty on the first entry.
    if (!general) return;
    for (int i = 0; i < kLines; ++i)
        m_lines[i]->setString(velkor::formatted(kLineSpecs[i].format, kLineSpecs[i].read(*general)).c_str());
}

CWuJiangXinXiButtonLayer* CWuJiangXinXiButtonLayer::create() { return velkor::createNode<CWuJiangXinXiButtonLayer>(); }
