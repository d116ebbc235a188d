/*
 * Builds one reward or goods row. initWithLost copies the entry and resolves what to draw into a
 * Look: a gem comes from the gem table, any other kind comes through describeGoods, and a soul is
 * drawn as the card it makes. show() then places the back, rim, glows, icon and star badge,
 * followed by the layout's name, description, count and tap area. Every piece hangs on m_content,
 * below the row's origin. A tap reaches onIconTouched through the CTouchHelper on the rim unless
 * setTouchCallback has pointed it elsewhere.
 */
#include "cards/ToolInfo.h"

#include <algorithm>
#include <string>

#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "cards/CardArt.h"
#include "cards/GameCardBig.h"
#include "data/GameInfo.h"
#include "data/GoodsKinds.h"
#include "framework/CreateNode.h"
#include "framework/LabelMgr.h"
#include "framework/NodeRow.h"
#include "framework/ShowResult.h"
#include "framework/SpriteManage.h"
#include "framework/TouchHelper.h"
#include "gamescene.h"

using namespace cocos2d;

namespace velkor {

namespace {

// The layout numbers passed to create. Any other value draws only the framed icon and the soul
// mark, with no name, count or tap area.
enum Layout { kBagRow = 0, kGiftRow = 1, kGiftBox = 2 };
// Entry kinds that skip describeGoods. kNothing ends init successfully with nothing drawn, and
// kGem is read from the gem table.
constexpr int kNothing = 12;
constexpr int kGem = 13;
// The callers of the goods information say where they ask from.
constexpr int kGoodsInfoSource = 9001;
// The dialog kinds handed to showEmptyCardDlg for silver and gold.
constexpr int kSilverDialogKind = 3;
constexpr int kGoldDialogKind = 5;
// The name label's font number is this base plus the entry's star, so a 3-star entry uses font
// 1903.
constexpr int kStarFont = 1900;
// In the gift row only, templates in this inclusive range get a bitmap-font name tinted by star
// instead of the star font.
constexpr int kGiftLow = 12000;
constexpr int kGiftHigh = 13000;

// The gift names of templates 12000 to 13000, by star - 1.
constexpr ccColor3B kGiftColours[] = {{160, 160, 160}, {255, 255, 255}, {31, 152, 49}, {48, 100, 209},
                                      {123, 30, 144},  {226, 8, 8},     {205, 111, 26}};

// Back, rim, icon, suit glow and star badge share this centre so they stack. The soul mark sits 55
// points left of it and 55 up, at (15, -27).
constexpr CCPoint kIconAt{70, -82};
constexpr NodeRow kBack = frameNode("UI_button_new_duiwu003.png").at(kIconAt.x, kIconAt.y);
constexpr NodeRow kRim = frameNode("UI_button_yqs006.png").at(kIconAt.x, kIconAt.y);
constexpr NodeRow kIcon = emptyNode().anchored(0.5f, 0.5f).at(kIconAt.x, kIconAt.y);
constexpr NodeRow kSuitGlow = kIcon.zOrder(1);
constexpr NodeRow kSpecialGlow = emptyNode().anchored(0.5f, 0.5f).at(70, -78).zOrder(1);
constexpr NodeRow kSoulMark = frameNode(nullptr).at(kIconAt.x - 55, kIconAt.y + 55);
constexpr NodeRow kBoxName = emptyNode().at(144, -50);
constexpr NodeRow kGiftName = emptyNode().anchored(0.5f, 0.5f).at(240, -50);
constexpr NodeRow kBagPlate = frameNode("UI_button_new_djbb0000.png").anchored(0, 1).at(415, -15);
constexpr NodeRow kDescription = emptyNode().anchored(0, 1);
// Valid regions handed to the touch helper with its callback. The bag region's height grows by the
// screen's adaptive offset in show().
const CCRect kGiftTouch{0, 368, 640, 305};
const CCRect kBagTouch{0, 115, 640, 700};

}  // namespace

// What a row draws for its entry.
struct CToolInfo::Look {
    std::string file;
    std::string frame;
    std::string name;
    std::string description;
    // False for gems, so their rows place no description label even in layouts that have one.
    bool hasDescription = true;
    // Applied only to an icon drawn from a file; an icon drawn from a frame keeps its size.
    float scale = 1;
    bool suitGlow = false;
    // tid picks the special glow and the gift-name rule. tag goes on the touch helper and is the
    // gem's own tid for gems, tid otherwise.
    int tid = 0;
    int tag = 0;
};

CToolInfo* CToolInfo::create(const BATTLE_LOST* entry, bool ownCount, int layout) {
    // The lambda sets the count flag and the layout before initWithLost runs, because show() reads
    // both while building.
    return createNodeWith<CToolInfo>([&](CToolInfo* row) {
        row->m_ownCount = ownCount;
        row->m_layout = layout;
        return row->initWithLost(entry);
    });
}

bool CToolInfo::initWithLost(const BATTLE_LOST* entry) {
    // A null entry fails creation, as does a resolved kind of kCardNone. An unknown goods entry or
    // kNothing succeeds with an empty m_content.
    if (!CCNode::init() || !entry) return false;
    m_entry = *entry;
    m_content = placeNode(this, emptyNode());
    GameInfo* store = GameInfo::getInstance();
    int kind = m_entry.kind;
    int tid = m_entry.tid;
    Look look;
    if (kind == kGoodsSoul) {
        // A soul is drawn as the card it makes; the card's kind is not looked up again.
        if (m_entry.ownerTid == 0) {
            MaterialCard soul;
            store->getSoulMaterialCard(soul, tid);
            tid = soul.values[0];
            kind = soul.values[1];
        } else {
            tid = m_entry.ownerTid;
            kind = store->GetCardType(tid);
        }
        // Holds the resolved card kind so show() can choose the general's soul mark or the other
        // one; 0 means the entry is no soul.
        m_soulMark = kind;
    }
    switch (kind) {
        case kCardNone: return false;
        case kNothing: return true;
        case kGem: {
            GemAllInfo gem;
            store->getgeminfobytid(tid, gem);
            look = {gem.icon, "", gem.name, "", false, 1, false, tid, gem.tid};
            break;
        }
        default: {
            const GoodsDescription goods = describeGoods(kind, tid, m_entry.star, 1, kGoodsNamed);
            if (!goods.known) return true;
            // Generals and formations draw their file icons at 80 percent.
            const float scale = kind == kCardGeneral || kind == kCardFormation ? 0.8f : 1;
            look = {goods.file, goods.frame, goods.name, goods.description, true, scale, goods.suit, tid, tid};
            break;
        }
    }
    show(look);
    return true;
}

void CToolInfo::show(const Look& look) {
    placeNode(m_content, kBack);
    CCSprite* rim = placeNode<CCSprite>(m_content, kRim);
    if (look.suitGlow) placeMade(m_content, CSuitEffect::create(CSuitEffect::sharedTextureHolder(), false), kSuitGlow);
    placeMade(m_content, C3SEffect::getInstance()->createForCard(look.tid), kSpecialGlow);
    if (!look.frame.empty()) m_icon = placeMade(m_content, scriptFrame(look.frame.c_str()), kIcon);
    else if (!look.file.empty()) m_icon = placeMade(m_content, scriptImage(look.file.c_str()), kIcon.scaled(look.scale));
    // The star badge lies over the icon at the same centre, and its frame number comes from
    // starRank of the entry's star.
    placeMade(m_content, CSpriteManage::createSprite(formatted("UI_button_bbjn000%d.png", starRank(m_entry.star)).c_str()),
              kIcon);

    const int star = m_entry.star;
    auto nameLabel = [&]() { return CLAbelMgr::getInstance()->createLabel(look.name.c_str(), kStarFont + star); };
    auto description = [&](float width, const CCPoint& at) {
        if (!look.hasDescription) return;
        CCLabelTTF* text = CCLabelTTF::create(look.description.c_str(), kDefaultFont, 24, CCSize(width, 0),
                                              kCCTextAlignmentLeft);
        if (text) text->setColor(kTextBlack);
        placeMade(m_content, text, kDescription.at(at.x, at.y));
    };
    auto touchArea = [&](const CCRect& valid) {
        // Without a rim sprite the row gets no touch helper, so setTouchCallback does nothing for
        // it.
        if (!rim) return;
        m_touch = CTouchHelper::create();
        m_touch->setTouchSize(rim->getContentSize());
        m_touch->setTag(look.tag);
        m_touch->setTarget(this, callfuncN_selector(CToolInfo::onIconTouched), valid);
        rim->addChild(m_touch);
    };

    switch (m_layout) {
        case kGiftBox:
            placeMade(m_content, nameLabel(), kBoxName);
            description(280, {139, -68});
            break;
        case kGiftRow: {
            touchArea(kGiftTouch);
            CCLabelBMFont* name = nullptr;
            if (look.tid >= kGiftLow && look.tid <= kGiftHigh) {
                name = CLAbelMgr::getInstance()->createLabelByName(look.name.c_str(), "word_70.fnt");
                // Clamping keeps any star on the table: star 0 takes the first colour and star 9
                // the seventh.
                const int index = std::clamp(star - 1, 0, static_cast<int>(std::size(kGiftColours)) - 1);
                if (name) name->setColor(kGiftColours[index]);
            } else {
                name = nameLabel();
            }
            placeMade(m_content, name, kGiftName);
            showCount({140, -120}, {230, -123}, false);
            break;
        }
        case kBagRow: {
            const float extra = GameInfo::getAdaptOffsetX(1.0f);
            touchArea(CCRect(kBagTouch.origin.x, kBagTouch.origin.y, kBagTouch.size.width, kBagTouch.size.height + extra));
            placeNode(m_content, kBagPlate);
            placeMade(m_content, nameLabel(), kBoxName);
            description(270, {149, -68});
            showCount({395, -48}, {0, -45}, true);
            break;
        }
        default: break;
    }
    if (m_soulMark != 0)
        placeNode(m_content, kSoulMark.named(m_soulMark == kCardGeneral ? "UI_button_new_zdjs0017.png"
                                                                        : "UI_button_new_zdjs0016.png"));
}

void CToolInfo::showCount(const CCPoint& captionAt, const CCPoint& countAt, bool bagRow) {
    int count = m_entry.count;
    // When the row shows a plain count, 0 is shown as 1; an owned count of 0 stays 0.
    if (!m_ownCount && count == 0) count = 1;
    const char* caption = m_ownCount ? " 拥有数量:" : " 数量:";
    CCLabelTTF* captionLabel = bagRow ? ttfLabel(caption, kLiSuFont, fontSize(28, kLiSuFont), kTextBlack)
                                      : ttfLabel(caption, kDefaultFont, 28, kTextBlack);
    placeMade(m_content, captionLabel, emptyNode().at(captionAt.x, captionAt.y));
    const std::string number = formatted("%d", count);
    CCLabelTTF* countLabel = bagRow ? ttfLabel(number.c_str(), kDigitsFont, fontSize(23, kDigitsFont), kTextBlack)
                                    : ttfLabel(number.c_str(), kYaHeiFont, 28, kTextBlack);
    float x = countAt.x;
    // In the bag row the count follows the caption directly, so countAt.x is unused there. Its x
    // is the caption's x plus the caption's width, cut to whole points: a caption 120 wide at 395
    // puts the count at 515.
    if (bagRow && captionLabel) x = static_cast<int>(captionAt.x + captionLabel->getContentSize().width);
    placeMade(m_content, countLabel, emptyNode().at(x, countAt.y));
}

void CToolInfo::setTouchCallback(CCObject* target, SEL_CallFuncN selector, const CCRect& rect) {
    // Retargets the existing helper only; gift-box rows and rows without a rim have none, so they
    // ignore the call.
    if (m_touch) m_touch->setTarget(target, selector, rect);
}

// A card or item opens its information dialog as the host opens any goods;
// silver and gold open the empty card dialog with their own words.
void CToolInfo::onIconTouched(CCNode*) {
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    int kind = m_entry.kind;
    int tid = m_entry.tid;
    // A soul opens the card named by its owner tid, with that card's kind, not the soul material.
    if (kind == kGoodsSoul) {
        tid = m_entry.ownerTid;
        kind = GameInfo::getInstance()->GetCardType(tid);
    }
    // Card and item kinds in this range open the goods dialog. Silver and gold go on to the empty
    // card dialog, and any other kind does nothing.
    if (kind >= kCardGeneral && kind <= kGoodsItem && kind != kGoodsSoul) {
        scene->showGoodsInfoDlg(tid, m_entry.star, kind, kGoodsInfoSource);
        return;
    }
    if (kind == kGoodsSilver || kind == kGoodsGold) {
        const GoodsKind* c = goodsKind(kind);
        scene->showEmptyCardDlg(c->name, c->frame, c->description, kind == kGoodsSilver ? kSilverDialogKind : kGoldDialogKind);
    }
}

}  // namespace velkor
