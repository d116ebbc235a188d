/*
 * Turns reward and goods entries into item-icon descriptors and builds framed icon nodes from
 * them. loadCard asks the game info for the entry's script row, rewrites a soul entry into its
 * owner card and falls back to a fixed goods table when there is no row. The helpers fromCards,
 * fromPackage and toShowCard call loadCard for lists, reward packages and prize previews. The
 * builder buildIcon stacks back frame, picture, star frame and caption; createIcon and
 * createIconWithCount add a soul marker and a count. GoodsTag packs kind, star and template id
 * into one node tag and splits it again.
 */
#include "framework/IconData.h"

#include <climits>
#include <cstdio>
#include <cstdint>
#include <string>

#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCNode.h"
#include "CCSprite.h"
#include "data/BattleRecords.h"
#include "data/GameInfo.h"
#include "data/GoodsKinds.h"
#include "data/TextField.h"
#include "framework/LabelMgr.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"

using namespace cocos2d;

namespace {

constexpr int kMaxStar = 7;
constexpr std::size_t kNameSize = 128;

constexpr const char* kDefaultPicture = "C_G_S_0001.png";
constexpr const char* kIconBack = "UI_button_new_duiwu003.png";
constexpr const char* kGeneralSoulMarker = "UI_button_new_fb0010.png";
constexpr const char* kSoulMarker = "UI_button_new_fb0011.png";
constexpr float kPictureScale = 0.88f;
constexpr float kMarkerInset = 18;
constexpr float kCountInset = 5;
constexpr int kCountFont = 4000;

// Swaps in a grey copy only when asked; a null sprite passes through as null.
CCSprite* greyIf(CCSprite* sprite, bool grey) {
    return grey && sprite ? CSpriteManage::createGreySprite(sprite) : sprite;
}

// The picture: an image file of the sprite factory, else a sprite frame.
CCSprite* pictureSprite(const char* name) {
    if (CCSprite* file = CSpriteManage::createSprite(name)) return file;
    return CCSprite::createWithSpriteFrameName(name);
}

// The node's content size is the back frame's, e.g. 100 x 120, which puts the centre at (50, 60).
// With no back frame the size stays zero, so every part is placed around the origin.
CCNode* buildIcon(const char* picture, float pictureScale, int star, const char* backFrame, const char* caption,
                  int fontId, const char* fontName, float fontSize, float captionY, bool grey,
                  const ccColor3B& colour) {
    CCNode* node = CCNode::create();
    CCSize size;
    if (CCSprite* back = greyIf(CCSprite::createWithSpriteFrameName(backFrame), grey)) {
        back->setAnchorPoint(ccp(0, 0));
        back->setPosition(ccp(0, 0));
        node->addChild(back, 0);
        size = back->getContentSize();
    }
    node->setContentSize(size);
    const CCPoint centre = ccp(size.width / 2, size.height / 2);

    if (CCSprite* pic = greyIf(pictureSprite(picture && *picture ? picture : kDefaultPicture), grey)) {
        pic->setAnchorPoint(ccp(0.5f, 0.5f));
        pic->setPosition(centre);
        pic->setScale(pictureScale);
        node->addChild(pic, 1);
    }

    // A star outside 1 to 7 gets no star frame; star 3 asks for "UI_button_bbjn0003.png".
    if (star >= 1 && star <= kMaxStar) {
        char file[32];
        std::snprintf(file, sizeof file, "UI_button_bbjn00%02d.png", star);
        if (CCSprite* frame = greyIf(CSpriteManage::createSprite(file), grey)) {
            frame->setAnchorPoint(ccp(0.5f, 0.5f));
            frame->setPosition(centre);
            node->addChild(frame, 2);
        }
    }

    if (caption && *caption && fontSize != 0) {
        CCNode* label = nullptr;
        // A bitmap-font label ignores fontName, fontSize and the colour; only the system-font
        // label is tinted.
        if (fontId != 0) {
            label = CLAbelMgr::getInstance()->createLabel(caption, fontId);
        } else if (CCLabelTTF* ttf = CCLabelTTF::create(caption, fontName ? fontName : kDefaultFont, fontSize)) {
            ttf->setColor(colour);
            label = ttf;
        }
        if (label) {
            label->setAnchorPoint(ccp(0.5f, 1.0f));
            label->setPosition(ccp(size.width / 2, captionY));
            node->addChild(label, 1);
        }
    }
    return node;
}

}  // namespace

void FFShowCard::clear() {
    m_file.clear();
    m_isSoul = false;
    m_showName.clear();
    m_name.clear();
}

void _icondata::clear() {
    m_file.clear();
    m_name.clear();
    // Star and count reset to 1, not 0, so a cleared descriptor still shows star frame 1 and no
    // count.
    m_star = 1;
    m_count = 1;
    m_isGeneralSoul = false;
    m_isSoul = false;
}

bool _icondata::loadCard(velkor::RewardGoodsData& goods) {
    clear();
    if (goods.kind == velkor::kGoodsNothing) return false;
    velkor::CLocalInfo* info = GameInfo::getInstance();
    if (goods.kind == velkor::kGoodsSoul) {
        // Only a card kind has a script row to show the owner by.
        const int owner = info->GetCardType(goods.ownerTid);
        // The entry is left untouched when the owner is no card kind.
        if (owner < kCardGeneral || owner > kCardFormation) return false;
        // The caller's entry now describes the owner card, so later lookups on it see the card,
        // not the soul.
        goods.kind = static_cast<int16_t>(owner);
        goods.tid = goods.ownerTid;
        m_isGeneralSoul = owner == kCardGeneral;
        m_isSoul = !m_isGeneralSoul;
    }
    const int row = info->getGoodsRow(goods, &m_name, &m_file);
    if (row < 0) {
        // Cleared again because the lookup may already have written the name or file.
        clear();
        return false;
    }
    // Goods without a script row may still have a fixed picture and name.
    if (row == 0) {
        // The fixed table overrides the name and file only when it has an entry for the kind.
        if (const velkor::GoodsKind* fixed = velkor::fixedGoods(goods.kind, velkor::kGoodsRewardIcon)) {
            m_file = fixed->frame;
            m_name = fixed->name;
        }
    }
    // Taken from the entry after any soul rewrite, so a soul keeps its own count and star.
    m_count = goods.count;
    m_star = goods.star;
    return true;
}

std::string _icondata::getName() const {
    const char* suffix = m_isGeneralSoul ? "魂魄" : m_isSoul ? "碎片" : "";
    // A general's soul named A with count 3 becomes "A魂魄 X 3".
    const bool counted = m_count >= 2;
    const std::string name = m_name + suffix + " " + (counted ? 'X' : ' ') + " " +
                             (counted ? std::to_string(m_count) : std::string());
    // Screens size their labels for this many bytes; a longer name is cut on
    // a character boundary.
    char buffer[kNameSize];
    velkor::copyText(buffer, name.c_str(), "_icondata name");
    return buffer;
}

CCNode* _icondata::createIconNode(const char* picture, float pictureScale, int star, const char* backFrame,
                                  const char* caption, int fontId, const char* fontName, float fontSize,
                                  float captionY, bool grey) {
    return buildIcon(picture, pictureScale, star, backFrame, caption, fontId, fontName, fontSize, captionY, grey,
                     ccWHITE);
}

CCNode* _icondata::createIcon(const ccColor3B& captionColour, float fontSize, float captionY,
                              float nodeScale) const {
    // Every descriptor icon uses the same back frame, picture scale 0.88 and the system font.
    CCNode* node = buildIcon(m_file.c_str(), kPictureScale, m_star, kIconBack, m_name.c_str(), 0, kDefaultFont,
                             fontSize, captionY, false, captionColour);
    node->setScale(nodeScale);
    if (m_isGeneralSoul || m_isSoul) {
        if (CCSprite* marker = CCSprite::createWithSpriteFrameName(m_isGeneralSoul ? kGeneralSoulMarker : kSoulMarker)) {
            marker->setAnchorPoint(ccp(0.5f, 0.5f));
            // Top left corner of the back frame: with height 120 the marker sits at (18, 102).
            marker->setPosition(ccp(kMarkerInset, node->getContentSize().height - kMarkerInset));
            node->addChild(marker, 4);
        }
    }
    return node;
}

CCNode* _icondata::createIconWithCount(const ccColor3B& captionColour, float fontSize, float captionY,
                                       float nodeScale) const {
    CCNode* node = createIcon(captionColour, fontSize, captionY, nodeScale);
    // A count of 1 or less adds nothing.
    if (m_count <= 1) return node;
    const std::string count = std::to_string(m_count);
    if (CCLabelBMFont* label = CLAbelMgr::getInstance()->createLabel(count.c_str(), kCountFont)) {
        label->setAnchorPoint(ccp(1, 0));
        label->setPosition(ccp(node->getContentSize().width - kCountInset, 0));
        // A zero node scale hides the icon anyway; keep the label finite.
        label->setScale(nodeScale != 0 ? 1 / nodeScale : 1);
        node->addChild(label, 4);
    }
    return node;
}

void _icondata::lostToGoods(const velkor::BATTLE_LOST& lost, velkor::RewardGoodsData& goods) {
    goods.kind = lost.kind;
    goods.tid = lost.tid;
    goods.star = lost.star;
    goods.count = lost.count;
    goods.ownerTid = lost.ownerTid;
    goods.level = 1;
}

// Does not clear out, unlike fromPackage; cards that fail are skipped, so indices in out need not
// match cards.
int _icondata::fromCards(std::vector<FFCard>& cards, std::vector<_icondata>& out) {
    int appended = 0;
    for (FFCard& card : cards) {
        _icondata icon;
        if (!icon.loadCard(card)) continue;
        out.push_back(icon);
        ++appended;
    }
    return appended;
}

int _icondata::fromPackage(int package, std::vector<_icondata>& out) {
    // Cleared first, and a failed entry stays as a cleared descriptor, so out[i] belongs to
    // result.lost[i].
    out.clear();
    BATTLE_RESULT result;
    GameInfo::getInstance()->getShowLost2(package, result);
    for (const velkor::BATTLE_LOST& lost : result.lost) {
        velkor::RewardGoodsData goods;
        lostToGoods(lost, goods);
        _icondata icon;
        // A goods entry that does not load still takes its place in the list.
        icon.loadCard(goods);
        out.push_back(icon);
    }
    return static_cast<int>(out.size());
}

bool _icondata::toShowCard(const velkor::RewardGoodsData& goods, FFShowCard& card) {
    // Loads from a copy, so a soul entry of the caller is not rewritten.
    velkor::RewardGoodsData entry = goods;
    _icondata icon;
    if (!icon.loadCard(entry)) return false;
    card.clear();
    card.m_file = icon.m_file;
    // Set for either kind of soul.
    card.m_isSoul = icon.m_isGeneralSoul || icon.m_isSoul;
    card.m_name = icon.m_name;
    card.m_showName = icon.getName();
    return true;
}

namespace velkor {

namespace {
constexpr int64_t kKindPlace = 100000000;
constexpr int64_t kStarPlace = 1000000;
}  // namespace

std::optional<int> GoodsTag::encode(int kind, int star, int tid) {
    // Star must stay below 100 (the kind place over the star place) and tid below 1000000, or the
    // fields would overlap.
    if (kind < 0 || star < 0 || tid < 0 || star >= kKindPlace / kStarPlace || tid >= kStarPlace) return std::nullopt;
    // The int64 constants widen the products, so a large kind cannot overflow before the check.
    // Kind 3, star 5, tid 1234 gives 305001234; kind 22 gives 2200000000, past INT_MAX, and no
    // tag.
    const int64_t tag = kind * kKindPlace + star * kStarPlace + tid;
    if (tag > INT_MAX) return std::nullopt;
    return static_cast<int>(tag);
}

GoodsTag GoodsTag::decode(int tag) {
    // 305001234 splits into kind 3, then 5001234 / 1000000 = 5 for the star, and 1234 for the tid.
    return {static_cast<int>(tag / kKindPlace), static_cast<int>(tag % kKindPlace / kStarPlace),
            static_cast<int>(tag % kStarPlace)};
}

}  // namespace velkor
