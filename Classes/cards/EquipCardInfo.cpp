/*
 * Builds a panel of framed rows, one for each fate of an equipment template that has at least one
 * member, stacked 170 apart under a heading sprite. setFateInfo reads the fates from GameInfo,
 * lays the frames and heading, and sizes the node. addRow fills each row from the fate and from
 * the general whose id is the fate's first member.
 */
#include "cards/EquipCardInfo.h"

#include <vector>

#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "cards/CardArt.h"
#include "cards/GameCardBig.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/GameLabel.h"
#include "framework/NodeRow.h"
#include "framework/ShowResult.h"
#include "framework/SpriteManage.h"

using namespace cocos2d;

namespace velkor {

namespace {

// Distance between row bases; the frames are 165 high, so 5 is left between rows.
constexpr float kRowStep = 170;
constexpr float kRowWidth = 610;
constexpr CCSize kRowSize{610, 165};
const CCRect kRowInsets{0, 56, 614, 1};
constexpr ccColor3B kFateRed{142, 1, 1};
constexpr int kTextWidth = 500;
constexpr float kTextSize = 25;

constexpr NodeRow kRowBack = emptyNode().at(5, 0);
constexpr NodeRow kHeading = frameNode("UI_button_new_zbxx0000.png").anchored(0, 0);
// Within a row, from its base.
constexpr NodeRow kPortraitBack = frameNode("UI_button_new_duiwu003.png").at(75, 95);
constexpr NodeRow kPortrait = emptyNode().anchored(0.5f, 0.5f).at(75, 95).scaled(0.83f);
constexpr NodeRow kPortraitRing = emptyNode().anchored(0.5f, 0.5f).at(75, 95).zOrder(1);
constexpr NodeRow kGeneralName = textLabel(22).anchored(0.5f, 0).at(75, 8).coloured(kTextBlack);
constexpr NodeRow kFateName = textLabel(27).anchored(0.5f, 0).at(378, 120).coloured(kTextBlack);
constexpr NodeRow kFateTexts = emptyNode().anchored(0, 0.5f).at(142, 85);
constexpr NodeRow kOrnament = frameNode("UI_button_new_zbxx0001.png").anchored(0, 0).at(221, 118);
constexpr NodeRow kOrnamentFlipped = frameNode("UI_button_new_zbxx0001.png").anchored(0, 0).at(461, 118);

// One row: the owner's portrait and name, the fate's name and its two texts.
void addRow(CCNode* panel, const ITEM_CHOSEN& fate, float base) {
    // front() needs a non-empty list, which setFateInfo ensures by dropping memberless fates.
    const int owner = static_cast<int>(fate.chosen_tids.front());
    GameInfo* store = GameInfo::getInstance();
    GeneralCardEx general;
    store->getGeneralBaseInfoClient(general, owner, 0, 0, 0);
    // Order matters: this lookup passes general.max_star, read from what the base lookup left in
    // the record.
    store->getGeneralInfoClient(general, owner, general.max_star, 0, 0);
    const CCPoint at(0, base);
    placeNode(panel, kPortraitBack, at);
    placeMade(panel, scriptImage(general.general_small_image), kPortrait, at);
    placeMade(panel, CSpriteManage::createSprite(formatted("UI_button_bbjn000%d.png", starRank(general.max_star)).c_str()),
              kPortraitRing, at);
    placeMade(panel, C3SEffect::getInstance()->createForCard(owner), kPortraitRing, at);
    placeNode(panel, kGeneralName, at, general.name);
    placeNode(panel, kFateName, at, fate.chosen_name);
    if (CGameLabelCustom* texts = CGameLabelCustom::create()) {
        texts->setMaxWidth(kTextWidth);
        CGameLabelCustom::FontInfo font;
        font.fontSize = kTextSize;
        font.color = kFateRed;
        // Both texts share one wrapping label, 500 wide, in the same red font.
        texts->addText(font, fate.description);
        texts->addText(font, fate.chosen_explanation);
        placeMade(panel, texts, kFateTexts, at);
    }
    placeNode(panel, kOrnament, at);
    // The second copy is mirrored, so the ornaments at x 221 and 461 face each other around the
    // fate name centred at 378.
    if (CCSprite* flipped = placeNode<CCSprite>(panel, kOrnamentFlipped, at)) flipped->setFlipX(true);
}

}  // namespace

CEquipCardInfo* CEquipCardInfo::create() { return createNode<CEquipCardInfo>(); }

void CEquipCardInfo::setFateInfo(int tid) {
    EquipCardEx card;
    GameInfo::getInstance()->getFateinfoClient(card.chosen, tid);
    std::vector<const ITEM_CHOSEN*> fates;
    for (const auto& [id, fate] : card.chosen)
        if (!fate.chosen_tids.empty()) fates.push_back(&fate);
    // With nothing to show, the panel's children and size stay unchanged.
    if (fates.empty()) return;

    const int n = static_cast<int>(fates.size());
    for (int i = 0; i < n; ++i)
        placeMade(this, nineSlice("UI_button_sctck0125.png", kRowInsets, kRowSize), kRowBack, {0, kRowStep * i});
    // The first fate takes the topmost frame. For n = 2: frames at 0 and 170, top = 170, heading
    // at 340, fate 0 at 170, fate 1 at 0.
    const float top = kRowStep * (n - 1);
    CCSprite* heading = placeNode<CCSprite>(this, kHeading, {0, top + kRowStep});
    for (int j = 0; j < n; ++j) addRow(this, *fates[static_cast<size_t>(j)], top - kRowStep * j);
    // For n = 2 the height is 340 plus the heading's height, or 340 if no heading was made.
    const float headingHeight = heading ? heading->getContentSize().height : 0;
    setContentSize(CCSize(kRowWidth, top + kRowStep + headingHeight));
}

}  // namespace velkor
