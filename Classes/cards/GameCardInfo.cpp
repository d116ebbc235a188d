/*
 * Builds the general attribute sheet once in init and keeps the labels that the setters later
 * rewrite. init places the sheet background and fixed titles, then the name, advancement and level
 * labels. It then adds a bullet and caption for every row in kRows, and after that one value label
 * per row, stored in m_values at the row's entry index. The public setters format a number and
 * pass it through setText, which writes to the label at that entry.
 */
#include "cards/GameCardInfo.h"

#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "cards/CardArt.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"

using namespace cocos2d;

namespace velkor {

namespace {


constexpr NodeRow kTitle = textLabel(25).inTypeface(kLiSuFont).fitted().anchored(0, 0).coloured(kTextBlack);
constexpr NodeRow kFixed[] = {
    frameNode("UI_button_new_wjxq0004.png").anchored(0, 0).at(0, 393),
    kTitle.at(67, 357).saying("等级:"),
    kTitle.at(10, 328).saying("基础属性"),
    kTitle.at(10, 154).saying("高级属性"),
};
constexpr NodeRow kName = textLabel(30).inTypeface(kLiSuFont).fitted().coloured(kTextBlack).at(102, 411);
constexpr NodeRow kUpclass =
    textLabel(30).inTypeface(kDigitsFont).fitted().coloured(kValueGreen).anchored(0, 0.5f).at(153, 412);
constexpr NodeRow kCaption = textLabel(26).inTypeface(kLiSuFont).fitted().anchored(0, 0).coloured(kTextBlack);
constexpr NodeRow kBullet = frameNode("UI_button_new_wjxq0006.png").anchored(0, 0);
// The values use the value font at the size the caption font gives for 20.
constexpr NodeRow kValue = textLabel(20).inTypeface(kDigitsFont).fittedFor(kLiSuFont).anchored(1, 0);

// One attribute row: its caption, its height and its value entry.
struct Row {
    const char* caption;
    float y;
    CGameCardInfo::Entry entry;
    bool advanced;  // the advanced block's values are green
};
// Within a block, rows are 34 units apart: the base block runs from y 293 down to 191, and the
// advanced block from 120 down to 18, below the advanced title at 154.
constexpr Row kRows[] = {
    {"攻击:", 293, CGameCardInfo::kAttack, false},  {"防御:", 259, CGameCardInfo::kDefense, false},
    {"血量:", 225, CGameCardInfo::kHealth, false},  {"速度:", 191, CGameCardInfo::kSpeed, false},
    {"暴击:", 120, CGameCardInfo::kCritical, true}, {"闪避:", 86, CGameCardInfo::kDodge, true},
    {"命中:", 52, CGameCardInfo::kHit, true},       {"韧性:", 18, CGameCardInfo::kTough, true},
};
constexpr float kCaptionX = 17;
constexpr float kBulletX = 8;
constexpr float kBulletDrop = 5;
constexpr float kValueX = 241;
// The level value reuses the value style but is anchored at its left edge and coloured green, so
// it grows rightward from just after the level title at x 67.
constexpr NodeRow kLevelValue = kValue.anchored(0, 0).coloured(kValueGreen).at(133, 355);

}  // namespace

CGameCardInfo* CGameCardInfo::create() { return createNode<CGameCardInfo>(); }

bool CGameCardInfo::init() {
    if (!CCNode::init()) return false;
    placeMade(this, infoSheet(), emptyNode());
    placeNodes(this, kFixed);
    m_name = placeNode<CCLabelTTF>(this, kName, {}, "无名氏");
    m_upclass = placeNode<CCLabelTTF>(this, kUpclass, {}, "0");
    // m_values is filled with nulls up to kEntries first, so kLevel and each row's entry can be
    // assigned by index in any order; the level and the eight rows together fill all nine slots.
    m_values.assign(kEntries, nullptr);
    m_values[kLevel] = placeNode<CCLabelTTF>(this, kLevelValue, {}, "0/0");
    // The bullets and captions of all rows are placed before any value label, so the values come
    // later in child order.
    for (const Row& row : kRows) {
        placeNode(this, kBullet.at(kBulletX, row.y - kBulletDrop));
        placeNode(this, kCaption.at(kCaptionX, row.y), {}, row.caption);
    }
    for (const Row& row : kRows) {
        // Values are right-anchored at x 241, so numbers of any width end in the same column;
        // advanced rows are green and base rows black.
        const NodeRow value = kValue.coloured(row.advanced ? kValueGreen : kTextBlack).at(kValueX, row.y);
        m_values[row.entry] = placeNode<CCLabelTTF>(this, value, {}, "1");
    }
    // The size is set from kInfoSheetSize rather than measured from the children; the dialog reads
    // it to stack its content.
    setContentSize(kInfoSheetSize);
    return true;
}

void CGameCardInfo::setText(Entry entry, const char* text) {
    // The entry must be below kEntries; a slot with no label is skipped.
    if (CCLabelTTF* label = m_values[entry]) label->setString(text);
}

void CGameCardInfo::setName(const char* name) {
    // A null name leaves the current text, which is the placeholder until a name is set.
    if (name && m_name) m_name->setString(name);
}

void CGameCardInfo::setUpclass(int upclass) {
    // Shows a value of 3 as "+3".
    if (m_upclass) m_upclass->setString(formatted("+%d", upclass).c_str());
}

// Level 12 with cap 40 reads "12/40".
void CGameCardInfo::setLevel(int level, int cap) { setText(kLevel, formatted("%d/%d", level, cap).c_str()); }

void CGameCardInfo::setNumber(Entry entry, int value) { setText(entry, formatted("%d", value).c_str()); }

void CGameCardInfo::setRate(Entry entry, int hundredths) {
    // Divided as a double: 1550 shows "15.50%" and 5 shows "0.05%".
    setText(entry, formatted("%.2f%%", hundredths / 100.0).c_str());
}

}  // namespace velkor
