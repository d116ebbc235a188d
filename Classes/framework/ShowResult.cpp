/*
 * Builds a grid of reward cells from the lost items of a battle result, plus two looping glow
 * effects and a node that plays a frame animation. showResult copies the items, sorts them by
 * m_nSortType and passes each one to addCell. addCell resolves a Look, builds the cell's sprites
 * and labels, optionally adds a tap area, and gives the cell to addItemNode, which positions it by
 * its index. The grid keeps its cells in m_items by index, plus one retained selection frame that
 * selectItem moves from cell to cell. Tap areas call onCellTapped, which forwards to the handler
 * set through setTouchCallback.
 */
#include "framework/ShowResult.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCAnimation.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "data/Card.h"
#include "data/GameInfo.h"
#include "data/GoodsKinds.h"
#include "data/ItemRecords.h"
#include "framework/CreateNode.h"
#include "framework/IconData.h"
#include "framework/LabelMgr.h"
#include "framework/SpriteManage.h"
#include "framework/TouchHelper.h"

using namespace cocos2d;
using velkor::BATTLE_LOST;

namespace {

// Used as the picture for tid 0, as the fallback when a named picture fails, and as the cover for
// items whose known field is 0.
constexpr const char* kComingSoon = "UI_button_new_tj0003.png";
constexpr const char* kBackFrame = "UI_button_new_duiwu003.png";
constexpr const char* kSelectFrame = "UI_button_new_duiwu003_1.png";
// Formatted with the item's star; for example, star 3 gives UI_button_bbjn0003.png.
constexpr const char* kStarFrameFile = "UI_button_bbjn000%d.png";
constexpr int kBadgeFont = 4000;

// What one cell shows, before any node is made.
struct Look {
    // Fixed 128-byte buffers. copyName and snprintf cut longer text, and an empty first byte means
    // no picture.
    char file[128] = {};     // card picture, an image file
    char frame[128] = {};    // any other picture, a sprite frame
    char caption[128] = {};
    bool suit = false;
};

template <std::size_t N>
void copyName(char (&out)[N], const char* name) {
    // A null name is written as an empty string. Output is always terminated and at most N-1
    // characters long.
    std::snprintf(out, N, "%s", name ? name : "");
}

// The name, followed by "X" and the count when the count belongs in it.
void setCaption(Look& look, const char* name, bool withCount, int count) {
    // For example, a name with count 3 becomes the name followed by "X3".
    if (withCount) std::snprintf(look.caption, sizeof look.caption, "%sX%d", name, count);
    else copyName(look.caption, name);
}

// The picture and caption of any kind but a soul; false when the kind is not shown.
bool describeKind(const BATTLE_LOST& item, Look& look, bool withCount) {
    // The star is passed in two argument slots. An unknown description makes addCell drop the item
    // entirely.
    const velkor::GoodsDescription goods =
        velkor::describeGoods(item.kind, item.tid, item.star, item.star, velkor::kGoodsResultGrid);
    if (!goods.known) return false;
    copyName(look.file, goods.file.c_str());
    copyName(look.frame, goods.frame.c_str());
    look.suit = goods.suit;
    setCaption(look, goods.name.c_str(), withCount, item.count);
    return true;
}

// Pictures and animations that name a missing frame make no sprite.
CCSprite* knownFrame(const char* name) {
    // Checks the frame cache first, so a missing name gives null rather than a sprite.
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    return frame ? CCSprite::createWithSpriteFrame(frame) : nullptr;
}

CCSprite* centred(CCSprite* sprite) {
    if (sprite) sprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
    return sprite;
}

// The grey copy, or the sprite itself when no copy can be drawn.
CCSprite* greyed(CCSprite* sprite) {
    CCSprite* grey = CSpriteManage::createGreySprite(sprite);
    return grey ? grey : sprite;
}

CCSpriteFrame* retextured(CCSpriteFrame* frame, CCTexture2D* texture) {
    // Keeps the frame's rect, rotation, offset and original size but points it at another texture,
    // so the grey texture reuses the layout of the normal frames.
    return CCSpriteFrame::createWithTexture(texture, frame->getRect(), frame->isRotated(), frame->getOffset(),
                                            frame->getOriginalSize());
}

// The frames of `format` numbered from `from` to `to` (counting down when
// `from` is the larger) that the frame cache holds; null when it holds none.
CCAnimation* frameAnimation(const char* format, int from, int to, float delay, CCTexture2D* texture = nullptr) {
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCArray* frames = CCArray::create();
    // Both ends are included, in either direction. For example, 1 to 15 tries 15 names and 28 to 0
    // counts down. Missing frames are skipped, and equal ends try a single name.
    const int step = from <= to ? 1 : -1;
    for (int n = from;; n += step) {
        char name[128];
        std::snprintf(name, sizeof name, format, n);
        if (CCSpriteFrame* frame = cache->spriteFrameByName(name))
            frames->addObject(texture ? retextured(frame, texture) : frame);
        // The break is tested after the body, so the frame numbered `to` is included.
        if (n == to) break;
    }
    if (frames->count() == 0) return nullptr;
    return CCAnimation::createWithSpriteFrames(frames, delay);
}

// A centred sprite on `parent` that shows the animation for ever.
CCSprite* addLoop(CCNode* parent, CCAnimation* animation) {
    // Callers only pass a non-null animation, and frameAnimation never returns one without frames.
    auto* first = static_cast<CCAnimationFrame*>(animation->getFrames()->objectAtIndex(0));
    CCSprite* sprite = centred(CCSprite::createWithSpriteFrame(first->getSpriteFrame()));
    if (!sprite) return nullptr;
    parent->addChild(sprite);
    sprite->runAction(CCRepeatForever::create(CCAnimate::create(animation)));
    return sprite;
}

}  // namespace

// ---- reward grid ----

CShowResult* CShowResult::create() {
    return velkor::createNode<CShowResult>();
}

CShowResult::~CShowResult() {
    // Balances the retain taken in selectItem.
    if (m_pSelectFrame) m_pSelectFrame->release();
}

bool CShowResult::init() { return CCNode::init(); }

void CShowResult::setTouchCallback(CCObject* target, SEL_MenuHandler handler, const CCRect& rect) {
    // A null target leaves the earlier target, handler and rect in place.
    if (!target) return;
    m_pTouchTarget = target;
    m_pfnTouchCallback = handler;
    m_touchRect = rect;
}

void CShowResult::setItemCallback(CCObject* target, SEL_CallFuncN callback) {
    if (!target) return;
    m_pItemTarget = target;
    m_pfnItemCallback = callback;
}

void CShowResult::clearAndShowResult(const BATTLE_RESULT* result) {
    clear();
    showResult(result);
}

void CShowResult::clear() {
    m_items.clear();
    removeAllChildrenWithCleanup(true);
    if (m_pSelectFrame) m_pSelectFrame->release();
    m_pSelectFrame = nullptr;
    m_nItemCount = 0;
}

CCPoint CShowResult::getItemPosition(int index) const {
    // For example, with 5 columns, index 7 is column 2, row 1: x = start + 2 spacing + 1 skew, y =
    // start - 1 spacing + 2 skew. With 0 columns, every cell stays on one row.
    const int column = m_nColumns > 0 ? index % m_nColumns : index;
    const int row = m_nColumns > 0 ? index / m_nColumns : 0;
    return CCPoint(m_startPos.x + column * m_spacing.x + row * m_skew.x,
                   m_startPos.y - row * m_spacing.y + column * m_skew.y);
}

float CShowResult::getContentHeight() const {
    if (m_nColumns == 0) return 1.0f;
    // For example, 7 items in 5 columns give 6/5+1 = 2 rows. With no items, -1/5 truncates to 0,
    // so the height is still one row.
    const int rows = (m_nItemCount - 1) / m_nColumns + 1;
    return rows * m_spacing.y;
}

CCNode* CShowResult::getItem(int index) const {
    auto it = m_items.find(index);
    return it == m_items.end() ? nullptr : it->second;
}

// The node is stored at the current count, and then the count moves forward by advance. The return
// is the last index consumed (the node's own index when advance is 1), or -1 for a null node.
int CShowResult::addItemNode(CCNode* node, int advance) {
    if (!node) return -1;
    m_items[m_nItemCount] = node;
    node->setPosition(getItemPosition(m_nItemCount));
    node->setScale(m_fIconScale);
    addChild(node);
    m_nItemCount += advance;
    return m_nItemCount - 1;
}

CCSprite* CShowResult::selectItem(int index, int zOrder) {
    if (!m_pSelectFrame) {
        m_pSelectFrame = centred(CCSprite::createWithSpriteFrameName(kSelectFrame));
        if (!m_pSelectFrame) return nullptr;
        m_pSelectFrame->retain();
    }
    // Before the frame moves, the previous cell gets its hidden back frame shown again.
    if (CCNode* previous = m_pSelectFrame->getParent()) {
        if (auto* back = dynamic_cast<CCNode*>(previous->getUserObject())) back->setVisible(true);
        m_pSelectFrame->removeFromParentAndCleanup(false);
    }
    // An out-of-range index, for example -1, only takes the frame off and returns it.
    if (index < 0 || index >= m_nItemCount) return m_pSelectFrame;
    if (CCNode* cell = getItem(index)) {
        cell->addChild(m_pSelectFrame, zOrder);
        // The cell's back frame is hidden while the selection frame stands in its place.
        if (auto* back = dynamic_cast<CCNode*>(cell->getUserObject())) back->setVisible(false);
    }
    return m_pSelectFrame;
}

int CShowResult::touchTag(const BATTLE_LOST& item, int index) {
    switch (m_nTagType) {
        // Type 0 numbers the cells from 1: the first cell gets tag 1.
        case 0: return index + 1;
        // An item the tag layout cannot hold takes its index tag, which lies
        // below every item tag since shown kinds start at 1.
        case kTagByItem: return velkor::GoodsTag::encode(item.kind, item.star, item.tid).value_or(index + 1);
        // The owner is asked for the tag. The probe carries kTagFromOwner and an answer node
        // tagged with the index, and the handler may retag the answer. If the handler leaves it
        // alone, the index itself becomes the tag.
        case kTagFromOwner: {
            if (!m_pfnTouchCallback) return kCCNodeTagInvalid;
            CCNode* probe = CCNode::create();
            probe->setTag(kTagFromOwner);
            CCNode* answer = CCNode::create();
            answer->setTag(index);
            probe->setUserObject(answer);
            (m_pTouchTarget->*m_pfnTouchCallback)(probe);
            return answer->getTag();
        }
        default: return kCCNodeTagInvalid;
    }
}

// The tap areas call the grid, which hands the area on to the screen's menu
// handler: the two selector types differ, and the grid outlives its cells.
void CShowResult::onCellTapped(CCNode* area) {
    if (m_pTouchTarget && m_pfnTouchCallback) (m_pTouchTarget->*m_pfnTouchCallback)(area);
}

// Type 1 sorts by kind ascending, type 2 by tid descending, and type 3 by star descending and then
// tid ascending. Any other type keeps the source order. std::sort is not stable, so equal keys may
// change places.
void CShowResult::sortItems(std::vector<BATTLE_LOST>& items, int type) {
    switch (type) {
        case 1:
            std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.kind < b.kind; });
            break;
        case 2:
            std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.tid > b.tid; });
            break;
        case 3:
            std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
                return a.star != b.star ? a.star > b.star : a.tid < b.tid;
            });
            break;
        default: break;
    }
}

void CShowResult::showResult(const BATTLE_RESULT* result) {
    // A null result reads GameInfo's last battle result. The items are copied, so sorting leaves
    // the source unchanged.
    std::vector<BATTLE_LOST> items = result ? result->lost : GameInfo::getInstance()->getBattleRet().lost;
    sortItems(items, m_nSortType);
    for (const BATTLE_LOST& item : items) addCell(item);
}

void CShowResult::addCell(BATTLE_LOST item) {
    // Items with a count of 0 make no cell and use no index.
    if (item.count == 0) return;
    // The count goes into the caption only when no badge is drawn and there are at least two of
    // the item.
    const bool countInCaption = !m_bCountBadge && item.count >= 2;
    Look look;
    CCSprite* soulMarker = nullptr;
    // A soul is shown as its owner's card; an owner that is a soul again is
    // not shown, so the mapping runs once.
    for (bool mapped = false;; mapped = true) {
        // tid 0 makes a placeholder cell with the coming-soon picture and caption, and skips the
        // kind lookup.
        if (item.tid == 0) {
            copyName(look.file, kComingSoon);
            copyName(look.caption, "敬请期待");
            break;
        }
        if (item.kind != velkor::kGoodsSoul) {
            if (!describeKind(item, look, countInCaption)) return;
            break;
        }
        // On the second pass a kind that is still a soul drops the item.
        if (mapped) return;
        item.kind = static_cast<int16_t>(GameInfo::getInstance()->GetCardType(item.ownerTid));
        item.tid = item.ownerTid;
        // The marker depends on whether the owner's kind is 1. Its scale undoes the cell scale:
        // with icon scale 0.5 it is set to 1.8, so it appears at 0.9.
        soulMarker = centred(CCSprite::createWithSpriteFrameName(item.kind == 1 ? "UI_button_new_zdjs0017.png"
                                                                                : "UI_button_new_zdjs0016.png"));
        if (soulMarker) soulMarker->setScale(0.9f / m_fIconScale);
    }
    // In count-only mode the caption is replaced, for example by "X3".
    if (m_bOnlyCount) std::snprintf(look.caption, sizeof look.caption, "X%d", item.count);

    CCSprite* picture = nullptr;
    if (look.file[0]) picture = CSpriteManage::createSprite(look.file);
    else if (look.frame[0]) picture = knownFrame(look.frame);
    // A named picture that failed to load falls back to the coming-soon frame. A Look with neither
    // name set makes no picture, and then no cell.
    if (!picture && (look.file[0] || look.frame[0])) picture = knownFrame(kComingSoon);

    char starFile[40];
    std::snprintf(starFile, sizeof starFile, kStarFrameFile, item.star);
    CCSprite* starFrame = CSpriteManage::createSprite(starFile);
    CCSprite* backFrame = CCSprite::createWithSpriteFrameName(kBackFrame);
    // A suit item that is not lit is drawn grey: picture, star frame, back frame and suit glow.
    const bool greySuit = look.suit && item.lit == 0;
    if (greySuit) {
        picture = greyed(picture);
        starFrame = greyed(starFrame);
        backFrame = greyed(backFrame);
    }

    CCNode* caption = nullptr;
    if (m_bShowLabel && look.caption[0]) {
        if (m_fontInfo.labelType == 1) {
            CCLabelTTF* label =
                CCLabelTTF::create(look.caption, m_fontInfo.fontName, static_cast<float>(m_fontInfo.fontSize));
            if (label) label->setColor(m_labelColor);
            caption = label;
        } else if (m_fontInfo.labelType == 0) {
            // With fontByStar set, the star is added to the font id; for example, font 100 and
            // star 3 give 103.
            const int font = m_fontInfo.fontId + (m_fontInfo.fontByStar ? item.star : 0);
            caption = CLAbelMgr::getInstance()->createLabel(look.caption, font);
        }
    }
    CCNode* badge = nullptr;
    if (m_bShowLabel && m_bCountBadge && item.count >= 2) {
        char count[16];
        std::snprintf(count, sizeof count, "%d", item.count);
        badge = CLAbelMgr::getInstance()->createLabel(count, kBadgeFont);
    }

    // Without a picture nothing is added, and the next cell takes this index.
    if (!picture) return;
    const int index = m_nItemCount;
    CCNode* cell = CCNode::create();
    cell->setScale(m_fIconScale);

    // The screen's callback may add decorations to an empty node. The node is kept only if it
    // gained children; it sits at z -3, below the back frame, and is counter-scaled to its own
    // size.
    if (m_pItemTarget && m_pfnItemCallback) {
        CCNode* decoration = CCNode::create();
        (m_pItemTarget->*m_pfnItemCallback)(decoration);
        if (decoration->getChildrenCount() > 0) {
            decoration->setScale(1 / m_fIconScale);
            cell->addChild(decoration, -3);
        }
    }
    centred(picture);
    // Kinds 1 and 4 are drawn at 0.84; placeholders keep their own scale.
    if (item.tid != 0) picture->setScale(item.kind == 1 || item.kind == 4 ? 0.84f : 1.0f);
    cell->addChild(picture);
    if (centred(starFrame)) {
        starFrame->setScale(36.0f / 35.0f);
        cell->addChild(starFrame);
    }
    const CCSize back = backFrame ? backFrame->getContentSize() : CCSize(0, 0);
    if (centred(backFrame)) {
        // The back frame is stored as the cell's user object so that selectItem can hide and show
        // it.
        cell->setUserObject(backFrame);
        cell->addChild(backFrame, -2);
    }
    if (caption) {
        caption->setAnchorPoint(CCPoint(0.5f, 0));
        // Counter-scaled, so captions keep the same size whatever the icon scale.
        caption->setScale(1 / m_fIconScale);
        caption->setPosition(m_labelOffset);
        cell->addChild(caption);
    }
    if (badge) {
        badge->setAnchorPoint(CCPoint(1, 0));
        // The badge is anchored at the bottom-right corner of the back frame. Without a back
        // frame, back is 0 by 0, so it sits at the cell origin.
        badge->setPosition(CCPoint(back.width / 2 - 1, -back.height / 2));
        cell->addChild(badge);
    }
    if (soulMarker) {
        soulMarker->setPosition(CCPoint(back.width / 2 - 110, back.height / 2 - 1));
        cell->addChild(soulMarker);
    }
    if (look.suit) {
        if (CSuitEffect* glow = CSuitEffect::create(CSuitEffect::sharedTextureHolder(), greySuit)) cell->addChild(glow);
    }
    // Added only for cards whose 3S info is not 0.
    if (C3SEffect* glow = C3SEffect::getInstance()->createForCard(item.tid)) cell->addChild(glow);
    if (item.known == 0) {
        if (CCSprite* cover = centred(CCSprite::createWithSpriteFrameName(kComingSoon))) cell->addChild(cover);
    }

    // Tap areas are made only for real items when a touch target is set. A placeholder instead
    // hides its star and back frames.
    if (item.tid != 0 && m_pTouchTarget) {
        CTouchHelper* area = CTouchHelper::create();
        area->setTouchSize(picture->getTextureRect().size);
        const int tag = touchTag(item, index);
        // kCCNodeTagInvalid leaves the area with its default tag.
        if (tag != kCCNodeTagInvalid) area->setTag(tag);
        area->setTarget(this, callfuncN_selector(CShowResult::onCellTapped), m_touchRect);
        if (m_nTouchLevel != 1) area->setTouchLevel(m_nTouchLevel);
        picture->addChild(area);
    } else if (item.tid == 0) {
        if (starFrame) starFrame->setVisible(false);
        if (backFrame) backFrame->setVisible(false);
    }
    // Every cell uses exactly one index.
    addItemNode(cell, 1);
}

// ---- suit glow ----

CCTexture2D* CSuitEffect::TextureHolder::greyTexture() {
    // The grey texture is made once and retained by the holder, and later calls reuse it. A
    // failure returns null and is tried again on the next call.
    if (m_grey) return m_grey;
    CCSprite* grey = CSpriteManage::createGreySprite(CSpriteManage::createSprite("SuitEffect.pvr.ccz"));
    if (!grey || !grey->getTexture()) return nullptr;
    m_grey = grey->getTexture();
    m_grey->retain();
    return m_grey;
}

CSuitEffect::TextureHolder* CSuitEffect::sharedTextureHolder() {
    static TextureHolder holder;
    return &holder;
}

CSuitEffect* CSuitEffect::create(TextureHolder* holder, bool grey) {
    // When grey is false or there is no holder, the texture is null and the frames keep their own
    // texture.
    CCTexture2D* texture = grey && holder ? holder->greyTexture() : nullptr;
    return velkor::createNodeWith<CSuitEffect>(&CSuitEffect::initWithTexture, texture);
}

bool CSuitEffect::initWithTexture(CCTexture2D* texture) {
    if (!CCNode::init()) return false;
    // Frames 01 to 15 at 0.05 s each, a 0.75 s loop. Init fails if no frame or sprite can be made.
    CCAnimation* animation = frameAnimation("skill_tz_%02d.png", 1, 15, 0.05f, texture);
    return animation && addLoop(this, animation);
}

// ---- special-card glow ----

C3SEffect* C3SEffect::getInstance() {
    // Only the receiver of createForCard: a plain node, never shown.
    static C3SEffect* instance = [] {
        auto* receiver = new C3SEffect();
        receiver->CCNode::init();
        return receiver;
    }();
    return instance;
}

C3SEffect* C3SEffect::create() {
    return velkor::createNode<C3SEffect>();
}

bool C3SEffect::init() {
    if (!CCNode::init()) return false;
    // Frames 00 to 28 at 0.05 s each, a 1.45 s loop, with the sprite at 0.85.
    CCAnimation* animation = frameAnimation("skill_3S_x%02d.png", 0, 28, 0.05f);
    CCSprite* sprite = animation ? addLoop(this, animation) : nullptr;
    if (sprite) sprite->setScale(0.85f);
    return sprite != nullptr;
}

C3SEffect* C3SEffect::createForCard(int tid) {
    velkor::CLocalInfo* info = velkor::CLocalInfo::getInstance();
    // Null when the local info is missing or the card's 3S info is 0; otherwise a new effect node.
    if (!info || info->get3sInfobyCardTid(tid) == 0) return nullptr;
    return create();
}

// ---- frame animation ----

CAnimation* CAnimation::create(int first, int last, const char* format, CCObject* target, SEL_CallFuncN callback) {
    // The short form plays forward at 20 frames per second.
    return create(first, last, format, 20, false, target, callback);
}

CAnimation* CAnimation::create(int first, int last, const char* format, float framesPerSecond, bool reversed,
                               CCObject* target, SEL_CallFuncN callback) {
    return velkor::createNodeWith<CAnimation>(&CAnimation::initWithFrames, first, last, format, framesPerSecond,
                                              reversed, target, callback);
}

bool CAnimation::initWithFrames(int first, int last, const char* format, float framesPerSecond, bool reversed,
                                CCObject* target, SEL_CallFuncN callback) {
    if (!CCNode::init() || !format || framesPerSecond <= 0) return false;
    // The ends are ordered first and reversed then sets the direction; for example, 5 and 1 with
    // reversed false play 1 to 5.
    if (last < first) std::swap(first, last);
    char name[128];
    // The sprite starts on the frame numbered `first` in either direction, and init fails if that
    // frame is missing.
    std::snprintf(name, sizeof name, format, first);
    CCSprite* sprite = knownFrame(name);
    CCAnimation* animation =
        frameAnimation(format, reversed ? last : first, reversed ? first : last, 1 / framesPerSecond);
    if (!sprite || !animation) return false;
    sprite->setPosition(CCPoint(0, 0));
    addChild(sprite);
    m_pAnimation = animation;
    CCAnimate* play = CCAnimate::create(animation);
    // With a target, the animation plays once and then calls the callback with the sprite;
    // otherwise it loops for ever. 20 frames per second gives 0.05 s per frame.
    if (target) sprite->runAction(CCSequence::create(play, CCCallFuncN::create(target, callback), nullptr));
    else sprite->runAction(CCRepeatForever::create(play));
    return true;
}
