/*
 * Builds small icons for cards and goods. lookOfGoods turns a goods entry into a name, an image
 * file or sprite frame, a tid and a kind. initWithGoods passes that look to initWithImage, which
 * cuts the texts, picks the picture, ring and name label, and puts them under one icon node. It
 * also adds a tap area whose tag tapTag forms from the stored Tap. Both create functions store the
 * Tap before init runs, because initWithImage reads it to decide whether a tap area is made.
 */
#include "cards/GameCardSmall.h"

#include <algorithm>

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "cards/CardArt.h"
#include "cards/GameCardBig.h"
#include "data/GameInfo.h"
#include "data/GoodsKinds.h"
#include "framework/CreateNode.h"
#include "framework/IconData.h"
#include "framework/NodeRow.h"
#include "framework/ShowResult.h"
#include "framework/SpriteManage.h"
#include "framework/TouchHelper.h"

using namespace cocos2d;

namespace velkor {

namespace {

// Only the first 127 bytes of a text count, cut before a character that
// would not fit whole.
constexpr std::size_t kTextBytes = 127;
// The fallback frame, used when a file or frame was named but no sprite could be made from it.
constexpr const char* kNoPicture = "UI_button_new_tj0003.png";
constexpr int kNamelessShift = 11;
constexpr float kCardPictureScale = 0.83f;
constexpr float kRingScale = 36.0f / 35.0f;

constexpr NodeRow kCentred = emptyNode().anchored(0.5f, 0.5f);
constexpr NodeRow kBack = frameNode("UI_button_new_duiwu003.png").zOrder(-1);
constexpr NodeRow kName = textLabel(17).anchored(0.5f, 0).at(0, -80).scaled(0.8f);

// Steps back from byte 127 past UTF-8 continuation bytes (10xxxxxx). For example, if a three-byte
// character occupies bytes 126 to 128, end stops at 126 and the result keeps 126 bytes without
// that character.
std::string cut(const char* text) {
    std::string s = text ? text : "";
    if (s.size() <= kTextBytes) return s;
    std::size_t end = kTextBytes;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end);
}

// A count of 3 appends "X3"; a count of 0 or 1 leaves the name bare.
std::string withCount(const char* name, int num) {
    std::string text = name ? name : "";
    if (num > 1) text += "X" + std::to_string(num);
    return text;
}

}  // namespace

GoodsLook lookOfGoods(int tid, int star, int kind, int num, int ownerTid) {
    GameInfo* store = GameInfo::getInstance();
    GoodsLook look;
    bool redirected = false;
    // The loop runs at most twice: after one redirect, a soul goes down the material path.
    for (;;) {
        look.tid = tid;
        look.kind = kind;
        if (kind != kGoodsSoul) {
            // Goods of no kind are drawn as a general.
            const GoodsDescription goods = describeGoods(kind == kGoodsNothing ? kGoodsGeneral : kind, tid, star, 1, kGoodsNamed);
            // Unknown goods return with empty text and pictures, which initWithImage turns into an
            // empty icon.
            if (!goods.known) return look;
            look.text = withCount(goods.name.c_str(), num);
            look.file = goods.file;
            look.frame = goods.frame;
            return look;
        }
        // A soul stands for the card it makes, but a soul is redirected once only.
        if (ownerTid != 0 && !redirected) {
            redirected = true;
            // The owner card's kind, taken from the store, replaces the soul kind; if that kind is
            // again a soul, the redirect flag sends the second pass to the material lookup.
            kind = store->GetCardType(ownerTid);
            tid = ownerTid;
            continue;
        }
        MaterialCard soul;
        // A soul's look carries only an image file, never a sprite frame.
        store->getSoulMaterialCard(soul, tid);
        look.text = soul.name;
        look.file = soul.image;
        return look;
    }
}

CGameCardSmall* CGameCardSmall::create(const char* name, const char* fileImage, const char* frameImage, int tid,
                                       int star, int kind, int num, const Tap& tap) {
    // m_tap is set inside the init callback before initWithImage, because the tap area is only
    // built when a target and selector are already present.
    return createNodeWith<CGameCardSmall>([&](CGameCardSmall* icon) {
        icon->m_tap = tap;
        return icon->initWithImage(name, fileImage, frameImage, tid, star, kind, num);
    });
}

CGameCardSmall* CGameCardSmall::createWithGoods(int tid, int star, int kind, int num, int ownerTid, const Tap& tap) {
    return createNodeWith<CGameCardSmall>([&](CGameCardSmall* icon) {
        icon->m_tap = tap;
        return icon->initWithGoods(tid, star, kind, num, ownerTid);
    });
}

bool CGameCardSmall::initWithGoods(int tid, int star, int kind, int num, int ownerTid) {
    const GoodsLook look = lookOfGoods(tid, star, kind, num, ownerTid);
    // After a redirect, the look's tid and kind are the owner's, while star and num are still the
    // values passed in.
    return initWithImage(look.text.c_str(), look.file.c_str(), look.frame.c_str(), look.tid, star, look.kind, num);
}

int CGameCardSmall::tapTag(int tid, int star, int kind) {
    switch (m_tap.tagMode) {
        case Tap::kTagByTid: return tid;
        case Tap::kTagFromTarget: {
            // The exchange hands the target's own handler type a node; neither
            // node outlives it.
            CCNode* asked = CCNode::create();
            CCNode* answer = CCNode::create();
            asked->setTag(Tap::kTagFromTarget);
            answer->setTag(tid);
            asked->setUserObject(answer);
            (m_tap.target->*m_tap.selector)(asked);
            // The target's handler may change the answer node's tag, and whatever it holds after
            // the call becomes the tag.
            const int tag = answer->getTag();
            asked->setUserObject(nullptr);
            return tag;
        }
        // When encode yields nothing, the area is tagged kCCNodeTagInvalid.
        default: return GoodsTag::encode(kind, star, tid).value_or(kCCNodeTagInvalid);
    }
}

bool CGameCardSmall::initWithImage(const char* name, const char* fileImage, const char* frameImage, int tid, int star,
                                   int kind, int) {
    if (!CCNode::init()) return false;
    const std::string caption = cut(name);
    const std::string file = cut(fileImage);
    const std::string frame = cut(frameImage);
    // Only a positive kind shows a name. A negative kind is shifted and drawn nameless, so -8
    // draws kind 3; kind 0 stays 0, also without a name.
    const bool showName = kind > 0;
    if (kind < 0) kind += kNamelessShift;

    CCSprite* picture = nullptr;
    if (!file.empty()) picture = scriptImage(file.c_str());
    // When both are given, the sprite frame replaces the file picture.
    if (!frame.empty()) picture = scriptFrame(frame.c_str());
    if (!picture && (!file.empty() || !frame.empty())) picture = CCSprite::createWithSpriteFrameName(kNoPicture);
    // The ring follows the clamped star rank, so star 9 uses "UI_button_bbjn0007.png".
    CCSprite* ring = CSpriteManage::createSprite(formatted("UI_button_bbjn000%d.png", starRank(star)).c_str());
    m_nameLabel = (showName && !caption.empty()) ? ttfLabel(caption.c_str(), kDefaultFont, 17) : nullptr;
    // With neither a file nor a frame, init succeeds but nothing is placed on the node.
    if (file.empty() && frame.empty()) return true;

    CCNode* icon = CCNode::create();
    // General and formation pictures are scaled to 0.83; other goods keep full size.
    const bool card = kind == kCardGeneral || kind == kCardFormation;
    placeMade(icon, picture, kCentred.scaled(card ? kCardPictureScale : 1));
    placeMade(icon, ring, kCentred.scaled(kRingScale));
    CCSprite* back = placeNode<CCSprite>(icon, kBack);
    placeMade(icon, C3SEffect::getInstance()->createForCard(tid), kCentred);
    placeMade(icon, m_nameLabel, kName);
    // A tid of 0 hides the ring and back frame, and no tap area is made.
    if (tid == 0) {
        if (ring) ring->setVisible(false);
        if (back) back->setVisible(false);
    } else if (m_tap.target && m_tap.selector && picture && back) {
        CTouchHelper* area = CTouchHelper::create();
        area->setTouchSize(picture->getTextureRect().size);
        area->setTag(tapTag(tid, star, kind));
        area->setTarget(m_tap.target, m_tap.selector, m_tap.valid);
        back->addChild(area);
        m_tapArea = area;
    }
    placeMade(this, icon, emptyNode());
    return true;
}

}  // namespace velkor
