#ifndef VELKOR_CARDS_GAMECARDSMALL_H
#define VELKOR_CARDS_GAMECARDSMALL_H

// The small icon of one card, item or currency amount: the picture over its
// back frame with the star ring, the special glow and a name line.
//
// A kind above 0 shows the name; a negative kind draws the icon of kind + 11
// without it (kind - 11 is the nameless icon of that kind). A template id of
// 0 shows the picture alone: no ring, no back frame, no tap area. With a tap
// target the picture gets a tap area whose tag the tag mode forms:
//   0        the template id;
//   1        kind x 100000000 + star x 1000000 + template id (the goods tag;
//            goods the layout cannot hold get no tag);
//   9999321  the target decides: its handler is first called once with a
//            node tagged 9999321 whose user object is a node tagged with the
//            template id, and the tag is what that node carries afterwards.

#include <string>

#include "CCGeometry.h"
#include "CCNode.h"

namespace cocos2d {
class CCLabelTTF;
}

namespace velkor {

// Who hears a tap on a small icon, set before the icon is built, and how
// its tap area's tag is formed.
struct SmallCardTap {
    static constexpr int kTagByTid = 0;
    static constexpr int kTagByGoods = 1;
    static constexpr int kTagFromTarget = 9999321;

    cocos2d::CCObject* target = nullptr;
    cocos2d::SEL_CallFuncN selector = nullptr;
    cocos2d::CCRect valid{0, 0, 0, 0};
    int tagMode = kTagByGoods;
};

class CGameCardSmall : public cocos2d::CCNode {
public:
    using Tap = SmallCardTap;

    static CGameCardSmall* create(const char* name, const char* fileImage, const char* frameImage, int tid, int star,
                                  int kind, int num, const Tap& tap = {});
    // The icon of one goods entry; a soul with an owner is drawn as the owner's card.
    static CGameCardSmall* createWithGoods(int tid, int star, int kind, int num, int ownerTid, const Tap& tap = {});

    virtual bool initWithGoods(int tid, int star, int kind, int num, int ownerTid);
    virtual bool initWithImage(const char* name, const char* fileImage, const char* frameImage, int tid, int star,
                               int kind, int num);

    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLabel; }
    cocos2d::CCNode* getTapArea() const { return m_tapArea; }

private:
    int tapTag(int tid, int star, int kind);

    Tap m_tap;
    cocos2d::CCLabelTTF* m_nameLabel = nullptr;
    cocos2d::CCNode* m_tapArea = nullptr;
};

// The name a goods icon shows and the picture it draws (an image file or a
// sprite frame), by goods kind. A soul with an owner becomes the owner's card
// once; an unknown kind describes nothing.
struct GoodsLook {
    std::string text;
    std::string file;
    std::string frame;
    int tid = 0;
    int kind = 0;
};
GoodsLook lookOfGoods(int tid, int star, int kind, int num, int ownerTid);

}  // namespace velkor

#endif
