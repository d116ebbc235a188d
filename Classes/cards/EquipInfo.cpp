/*
 * Builds the information columns of the equipment and formation dialogs from one class and a table
 * of layout data per column. initWithLook lays the sheet, the introduction box and the fixed
 * headings and dividers once. The setters then add or swap the name, introduction and level
 * labels, reading positions from the stored look, so init must run before any setter.
 */
#include "cards/EquipInfo.h"

#include <span>

#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "cards/CardArt.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr CCSize kIntroduceBox{235, 81};

constexpr NodeRow kHeading = textLabel(22).inTypeface(kLiSuFont).fitted().anchored(0, 0).coloured(kTextBlack);
constexpr NodeRow kStrip = frameNode("UI_button_new_wjxq0004.png").anchored(0, 0).at(0, 393);
constexpr NodeRow kDivider = frameNode("UI_button_new_wjxq0005.png").anchored(0, 0);
constexpr NodeRow kName =
    textLabel(30).inTypeface(kLiSuFont).fitted().anchored(0.5f, 0).at(135, 402).coloured(kTextBlack);
constexpr NodeRow kLevel = textLabel(16).inTypeface(kDigitsFont).fitted().anchored(0, 0).coloured(kValueGreen);
constexpr NodeRow kIntroduce = emptyNode();

constexpr NodeRow kEquipFixed[] = {
    kStrip,
    kHeading.at(67, 370).saying("等级:"),
    kHeading.at(8, 350).saying("简介："),
    kHeading.at(8, 227).saying("基础属性"),
    kHeading.at(8, 87).saying("每级属性成长"),
    kDivider.at(5, 222),
    kDivider.at(5, 83),
};
constexpr NodeRow kFormationFixed[] = {
    kStrip,
    kHeading.at(67, 370).saying("等级:").sized(25),
    kHeading.at(8, 340).saying("简介:"),
    kHeading.at(8, 125).saying("基础属性"),
    kDivider.at(8, 122),
};

}  // namespace

// What differs between the two columns: the box behind the introduction (a
// nine-slice frame; zero insets take the engine's), the fixed texts and
// images, where the introduction stands and how the level is written.
struct InfoColumnLook {
    const char* box;
    // A zero-width rectangle selects the plain frame stretched to boxSize; any other value makes a
    // nine-slice with these insets.
    CCRect boxInsets;
    CCSize boxSize;
    CCPoint boxAt;
    std::span<const NodeRow> fixed;
    CCPoint introduce;
    NodeRow level;
};

namespace {

// The equipment box takes the plain-frame path; the formation box gives insets and so becomes a
// nine-slice.
const InfoColumnLook kEquipLook{"UI_button_new_wjxq0006.png", {}, {244, 89}, {12, 257}, kEquipFixed, {22, 255},
                                kLevel.at(133, 370)};
const InfoColumnLook kFormationLook{"UI_button_new_tz0000.png",  {11, 11, 222, 29}, {248, 190}, {8, 153},
                                    kFormationFixed,              {20, 255},         kLevel.at(133, 371).sized(18)};

extension::CCScale9Sprite* box(const InfoColumnLook& look) {
    if (look.boxInsets.size.width != 0) return nineSlice(look.box, look.boxInsets, look.boxSize);
    extension::CCScale9Sprite* sprite = extension::CCScale9Sprite::createWithSpriteFrameName(look.box);
    if (sprite) sprite->setContentSize(look.boxSize);
    return sprite;
}

// Takes the old label off before its replacement goes on.
CCLabelTTF* replaced(CCLabelTTF* old) {
    // Removes the old label with cleanup and returns null, so the field never points at a removed
    // node; if the replacement fails, the getter returns null.
    if (old) old->removeFromParentAndCleanup(true);
    return nullptr;
}

}  // namespace

bool CInfoColumn::initWithLook(const InfoColumnLook& look) {
    if (!CCNode::init()) return false;
    // Only the address is kept; both looks are namespace-scope constants that outlive every
    // column.
    m_look = &look;
    placeMade(this, infoSheet(), emptyNode());
    setContentSize(kInfoSheetSize);
    placeMade(this, box(look), emptyNode().at(look.boxAt.x, look.boxAt.y));
    // Fixed parts go on after the box, so at equal z order they draw above it.
    placeNodes(this, look.fixed);
    return true;
}

void CInfoColumn::setName(const char* name) {
    m_name = replaced(m_name);
    // A null name shows as an empty label.
    m_name = placeNode<CCLabelTTF>(this, kName, {}, name ? name : "");
}

void CInfoColumn::setIntroduce(const char* text) {
    m_introduce = replaced(m_introduce);
    // The text wraps inside a 235 by 81 box from its top left; only the box's position differs
    // between looks.
    CCLabelTTF* label = CCLabelTTF::create(text ? text : "", kDefaultFont, 16, kIntroduceBox, kCCTextAlignmentLeft,
                                           kCCVerticalTextAlignmentTop);
    if (label) label->setColor(kTextBlack);
    m_introduce = placeMade(this, label, kIntroduce.at(m_look->introduce.x, m_look->introduce.y));
}

void CInfoColumn::setLevel(int level, int cap) {
    m_level = replaced(m_level);
    // Writes level against cap, for example 3/40, at the look's place and size.
    m_level = placeNode<CCLabelTTF>(this, m_look->level, {}, formatted("%d/%d", level, cap).c_str());
}

CEquipInfo* CEquipInfo::create() { return createNode<CEquipInfo>(); }
bool CEquipInfo::init() { return initWithLook(kEquipLook); }

CFormationInfo* CFormationInfo::create() { return createNode<CFormationInfo>(); }
bool CFormationInfo::init() { return initWithLook(kFormationLook); }

}  // namespace velkor
