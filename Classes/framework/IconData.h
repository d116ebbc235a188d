#ifndef VELKOR_FRAMEWORK_ICONDATA_H
#define VELKOR_FRAMEWORK_ICONDATA_H

// Framed item icons of single rewards and goods: the descriptor _icondata is
// filled from a reward entry (name and picture asked from the kind's script
// row), then turned into a node of back frame, picture, star frame, caption
// and, on request, a count and a soul marker. Node layout, in the icon's own
// space with (w, h) the back frame's size:
//   z 0 back frame, anchored lower left at the origin
//   z 1 picture, centred at (w / 2, h / 2); caption, top centre at (w / 2, y)
//   z 2 star frame "UI_button_bbjn00<star>.png" (stars 1 to 7), centred
//   z 4 soul marker at (18, h - 18); count label, lower right at (w - 5, 0)

#include <optional>
#include <string>
#include <vector>

#include "ccTypes.h"
#include "data/ItemRecords.h"

namespace cocos2d {
class CCNode;
}

namespace velkor {
struct BATTLE_LOST;
}

// The preview of one card-flip prize.
struct FFShowCard {
    virtual void clear();

    std::string m_file;
    bool m_isSoul = false;  // the soul of a general or of another card
    std::string m_showName;  // the display name with suffix and count
    std::string m_name;
};

// The item-icon descriptor. Copies carry all six members.
struct _icondata {
    _icondata() { clear(); }
    virtual void clear();

    // Fills the descriptor from the entry; false (descriptor cleared) for
    // kind 0, a soul whose owner is no card kind, or a script that cannot
    // answer. A soul entry is rewritten in place into its owner card.
    bool loadCard(velkor::RewardGoodsData& goods);
    // The name with "魂魄" (a general's soul) or "碎片" (another soul), then
    // " X <count>" for a count of 2 or more, else three spaces.
    std::string getName() const;

    cocos2d::CCNode* createIcon(const cocos2d::ccColor3B& captionColour, float fontSize, float captionY,
                                float nodeScale) const;
    // The icon plus, for a count above 1, the count in bitmap font 4000 that
    // keeps its size whatever the node scale.
    cocos2d::CCNode* createIconWithCount(const cocos2d::ccColor3B& captionColour, float fontSize, float captionY,
                                         float nodeScale) const;

    // The general builder with a white caption. An empty picture shows
    // "C_G_S_0001.png"; the picture is tried as a file, then as a frame. A
    // caption needs a text and a non-zero size; fontId 0 means the system
    // font fontName (the default font when null).
    static cocos2d::CCNode* createIconNode(const char* picture, float pictureScale, int star, const char* backFrame,
                                           const char* caption, int fontId, const char* fontName, float fontSize,
                                           float captionY, bool grey);

    // A battle drop as a reward entry at level 1 (equiptype left as it was).
    static void lostToGoods(const velkor::BATTLE_LOST& lost, velkor::RewardGoodsData& goods);
    // Appends the descriptors of the cards that load; soul entries of the
    // cards are rewritten in place. Answers how many were appended.
    static int fromCards(std::vector<FFCard>& cards, std::vector<_icondata>& out);
    // The goods of a reward package, one descriptor each (also those that do
    // not load); answers the size of out.
    static int fromPackage(int package, std::vector<_icondata>& out);
    // The preview of a prize; false (card untouched) when it does not load.
    static bool toShowCard(const velkor::RewardGoodsData& goods, FFShowCard& card);

    std::string m_file;  // an image file or a sprite-frame name
    std::string m_name;
    int32_t m_star;
    int32_t m_count;
    bool m_isGeneralSoul;
    bool m_isSoul;
};

namespace velkor {

// The touch tag of a goods icon that tap handlers read back: kind in the
// hundred-millions, star in the millions, template id below. Node tags are
// 32-bit ints, so the sum is formed in 64 bits; goods the layout cannot hold
// (a negative field, a star above 99, a template id above 999999, or a sum
// past the int range) get no tag rather than one that wrapped onto another
// item's.
struct GoodsTag {
    int kind = 0;
    int star = 0;
    int tid = 0;

    static std::optional<int> encode(int kind, int star, int tid);
    static GoodsTag decode(int tag);
};

}  // namespace velkor

#endif
