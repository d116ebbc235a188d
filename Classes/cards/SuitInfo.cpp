/*
 * Builds the set dialog's content as a downward stack in m_content. addInfoNode appends each block
 * under the last one and grows the content size. setSuitInfo clears the stack and rebuilds it in
 * order: a spacer, the name banner, the member grid, a bare banner, then the two- and three-piece
 * bonus blocks. The lineup, by default the store's, is used to find the general wearing the card,
 * and that general decides which members and bonuses are lit.
 */
#include "cards/SuitInfo.h"

#include <algorithm>

#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "cards/CardArt.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/NodeRow.h"
#include "framework/ShowResult.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr float kSpacerHeight = 20;
constexpr int kPieces = 3;
constexpr int kBonusValues = 8;
constexpr const char* kBonusCaptions[kBonusValues] = {"攻击:", "防御:", "速度:", "血量:",
                                                      "暴击:", "闪避:", "命中:", "抗暴:"};
constexpr CCSize kMembersSize{600, 165};
constexpr float kBlockWidth = 585;
constexpr float kBlockRow = 32;
const CCRect kBlockInsets{43, 22, 1, 1};

constexpr NodeRow kBanner = frameNode(nullptr).anchored(0.5f, 0);
constexpr NodeRow kSetName = textLabel(32).inTypeface(kLiSuFont).fittedFor(kDigitsFont).anchored(0.5f, 0).coloured(kTextBlack);
constexpr NodeRow kMembers = emptyNode().at(130, 95);
// One row of the three pieces, in the set's order.
constexpr GridLook kMembersGrid{22, 1.0f, {185, 140}, 100, {0, -95}, kTextBlack, 0};
constexpr NodeRow kBlockFrame = emptyNode().anchored(0.5f, 0);
constexpr NodeRow kBonus = textLabel(22).anchored(0, 0);
constexpr NodeRow kBlockTitle = frameNode(nullptr).anchored(0, 0).at(10, 5);

float designWidth() { return CGameAdapt::getInstance()->getDesignSize().width; }

// The three worn pieces a set can count: weapon, armour and mount.
struct Worn {
    int tid;
    int level;
};
// The order is weapon, armour, mount; each piece pairs its card tid with the level from its own
// star-level record.
std::array<Worn, kPieces> wornOf(const GeneralInBattle& general) {
    return {{{general.weapon.tid, general.weaponStarLevel.level},
             {general.armor.tid, general.armorStarLevel.level},
             {general.mount.tid, general.mountStarLevel.level}}};
}

}  // namespace

CSuitInfo* CSuitInfo::create() { return createNode<CSuitInfo>(); }

bool CSuitInfo::init() {
    if (!CCNode::init()) return false;
    m_lineup = &GameInfo::getInstance()->getBattleCardInfo();
    m_content = CCNode::create();
    m_content->setAnchorPoint(CCPoint(0, 1));
    m_content->setContentSize(CCSize(0, 0));
    addChild(m_content);
    setAnchorPoint(CCPoint(0, 0));
    return true;
}

void CSuitInfo::setCardList(BattleCardInfo* lineup) {
    if (lineup) m_lineup = lineup;
}

void CSuitInfo::setTouchCallback(CCObject* target, SEL_MenuHandler handler, const CCRect& rect) {
    if (!target) return;
    m_target = target;
    m_handler = handler;
    m_rect = rect;
}

void CSuitInfo::addInfoNode(CCNode* node) {
    if (!node) {
        node = CCNode::create();
        node->setContentSize(CCSize(0, kSpacerHeight));
    }
    const CCSize c = m_content->getContentSize();
    const CCSize n = node->getContentSize();
    // Width takes the wider of the two and height the sum. The node's bottom goes at minus the new
    // height, so its top meets the previous bottom. Example: a 20-point spacer on an empty stack
    // lands at -20, then a 60-point banner lands at -80, and the stack is 80 high.
    const CCSize grown(std::max(c.width, n.width), c.height + n.height);
    node->setPositionY(-grown.height);
    node->setAnchorPoint(CCPoint(0, 0));
    m_content->addChild(node);
    m_content->setPositionY(grown.height * 2);
    m_content->setContentSize(grown);
}

void CSuitInfo::setInfoSize(const CCSize& size) {
    setContentSize(size);
    m_content->setContentSize(size);
}

CCSize CSuitInfo::getInfoSize() { return m_content->getContentSize(); }

int CSuitInfo::wearerSlot(const EquipCardEx& card) const {
    // The card's status is tried as a gid first, then its owner index; -1 from both means no
    // wearer.
    const int byStatus = m_lineup->findIndexByGid(card.status);
    return byStatus >= 0 ? byStatus : m_lineup->findIndexByGid(card.idx_owner);
}

void CSuitInfo::addBanner(const char* frame, const char* text) {
    CCNode* block = CCNode::create();
    if (CCSprite* banner = placeNode<CCSprite>(block, kBanner.named(frame).at(designWidth() / 2, 0)))
        block->setContentSize(banner->getContentSize());
    if (text) placeNode(block, kSetName.at(designWidth() / 2, 0), {}, text);
    addInfoNode(block);
}

void CSuitInfo::setSuitInfo(const EquipCardEx& card) {
    // Rebuilding starts from an empty, zero-sized stack, so a second call does not pile under the
    // first set.
    m_content->removeAllChildrenWithCleanup(true);
    m_content->setContentSize(CCSize(0, 0));
    suitClientInfo suit{};
    GameInfo::getInstance()->getSuitInfoClient(card.suittid, suit);
    addInfoNode(nullptr);
    addBanner("UI_button_new_tz0001.png", suit.name.c_str());
    showSuitMembers(card, suit);
    addBanner("UI_button_new_tz0002.png", nullptr);
    showSuitBonus(card, suit);
}

void CSuitInfo::showSuitMembers(const EquipCardEx& card, const suitClientInfo& suit) {
    const int slot = wearerSlot(card);
    const GeneralInBattle* wearer = slot >= 0 ? &m_lineup->getBattleComposeByIndex(static_cast<unsigned>(slot)).general : nullptr;
    BATTLE_RESULT members;
    for (int member : suit.members) {
        // A member is lit when it is the card itself or when any of the wearer's three worn pieces
        // has its tid; with no wearer only the card is lit.
        bool owned = member == card.tid;
        if (wearer) {
            for (const Worn& worn : wornOf(*wearer)) owned = owned || worn.tid == member;
        }
        BATTLE_LOST item;
        item.kind = kCardEquip;
        item.tid = static_cast<int16_t>(member);
        // Every member shows the card's own star and a count of 1; tids are narrowed to 16 bits.
        item.star = card.star;
        item.count = 1;
        item.lit = owned ? 1 : 0;
        members.lost.push_back(item);
    }
    CShowResult* grid = CShowResult::create();
    applyGridLook(grid, kMembersGrid);
    // Without a callback target the grid gets no tag type and no touch callback.
    if (m_target) {
        grid->setTagType(CShowResult::kTagFromOwner);
        grid->setTouchCallback(m_target, m_handler, m_rect);
    }
    grid->showResult(&members);
    CCNode* block = CCNode::create();
    block->setContentSize(kMembersSize);
    placeMade(block, grid, kMembers);
    addInfoNode(block);
}

void CSuitInfo::showSuitBonus(const EquipCardEx& card, const suitClientInfo& suit) {
    int worn = 0;
    // A card with owner index 0 counts no pieces, so both bonus blocks show grey.
    const int slot = card.idx_owner != 0 ? wearerSlot(card) : -1;
    if (slot >= 0) {
        const GeneralInBattle& wearer = m_lineup->getBattleComposeByIndex(static_cast<unsigned>(slot)).general;
        for (const Worn& piece : wornOf(wearer)) {
            // Empty pieces (tid or level 0) are skipped. The card itself counts without a lookup,
            // and other pieces count when their looked-up set matches. Example: weapon and armour
            // of the set plus a mount from another set give 2, which lights only the two-piece
            // block.
            if (piece.tid == 0 || piece.level == 0) continue;
            if (piece.tid == card.tid) {
                ++worn;
                continue;
            }
            EquipCardEx other;
            GameInfo::getInstance()->getEquipCardInfoByTid(other, piece.tid, piece.level);
            if (other.suittid == card.suittid) ++worn;
        }
    }
    if (CCNode* two = createBonusNode(2, suit.addWith2, worn > 1)) addInfoNode(two);
    if (CCNode* three = createBonusNode(3, suit.addWith3, worn > 2)) addInfoNode(three);
}

CCNode* CSuitInfo::createBonusNode(int pieces, const int32_t* values, bool lit) {
    CCNode* texts = nullptr;
    int shown = 0;
    for (int i = 0; i < kBonusValues; ++i) {
        if (values[i] == 0) continue;
        if (!texts) texts = CCNode::create();
        // Shown values fill two columns, at x 200 and 350, and drop 32 per row: values 0, 3 and 5
        // land at (200, 5), (350, 5) and (200, -27).
        const NodeRow spec = kBonus.coloured(lit ? kTextBlack : kGreyedText)
                                  .at(200 + 150 * (shown % 2), 5 - kBlockRow * (shown / 2));
        placeNode(texts, spec, {}, formatted("%s +%d", kBonusCaptions[i], values[i]).c_str());
        ++shown;
    }
    if (!texts) return nullptr;
    // Rows round up. Three shown values give 2 rows, a 585 by 64 frame and a 69-high block, and
    // the texts are raised 32 so the top row sits at 37.
    const int rows = (shown - 1) / 2 + 1;
    CCNode* block = CCNode::create();
    extension::CCScale9Sprite* frame = placeMade(
        block, nineSlice("UI_button_new_tz0003.png", kBlockInsets, CCSize(kBlockWidth, kBlockRow * rows)),
        kBlockFrame.at(designWidth() / 2, 0));
    // The title frame is numbered pieces + 2 and takes the _1 suffix when grey.
    const std::string title = formatted("UI_button_new_tz000%d%s.png", pieces + 2, lit ? "" : "_1");
    if (frame) placeNode(frame, kBlockTitle.named(title.c_str()), {0, kBlockRow * (rows - 1)});
    block->addChild(texts);
    block->setContentSize(CCSize(kBlockWidth, kBlockRow * rows + 5));
    texts->setPositionY(kBlockRow * rows - kBlockRow);
    return block;
}

}  // namespace velkor
