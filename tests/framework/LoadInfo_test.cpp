/*
 * Exercises CLoadInfo, a slot that shows a looping empty sprite until a count is set. A set count
 * replaces both the sprite and any earlier count label, and clearing or unlocking brings the
 * sprite back. Locking adds a sprite and a level caption. The set and special glows attach to the
 * count badge of a filled slot with a card.
 */
#include "framework/LoadInfo.h"

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "FrameworkTestSupport.h"
#include "GridTestSupport.h"

#include <string>
#include <vector>

using namespace cocos2d;
using velkor::CLoadInfo;

namespace {

// The 120×160 back frame gives the slot its height of 160.
void addFrames() {
    struct Art {
        const char* name;
        int w, h;
    };
    static const Art kArt[] = {
        {"UI_button_new_duiwu003.png", 120, 160}, {"UI_button_new_duiwu003_2.png", 120, 160},
        {"UI_button_new_duiwu002.png", 40, 40},   {"UI_button_new_duiwu018.png", 30, 30},
        {"UI_button_tjxl0000001.png", 50, 50},    {"UI_button_tjxl0000020.png", 50, 50},
    };
    for (const Art& a : kArt) FrameworkTest::addSolidFrame(a.name, a.w, a.h);
}

// The texts of the slot's system-font labels.
std::vector<std::string> texts(CCNode* slot) {
    // Only direct children that are system-font labels count, kept in child order; a slot with no
    // children gives an empty list.
    std::vector<std::string> out;
    CCArray* children = slot->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (auto* label = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(i))) out.push_back(label->getString());
    return out;
}

class LoadInfoTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        addFrames();
    }
};

TEST_F(LoadInfoTest, FillingStopsTheEmptyAnimationAndClearingOrUnlockingRestartsIt) {
    CCScene* scene = runScene();
    // On a fresh slot the empty sprite sits at x 95 and runs exactly one action, its looping
    // animation.
    CLoadInfo* slot = CLoadInfo::create(nullptr, nullptr, nullptr, true);
    scene->addChild(slot);
    EXPECT_EQ(slot->getContentSize().height, 160);
    ASSERT_NE(slot->getEmptySprite(), nullptr);
    EXPECT_EQ(slot->getEmptySprite()->getPosition().x, 95);
    EXPECT_EQ(slot->getEmptySprite()->numberOfRunningActions(), 1u);

    slot->setCount(3);
    slot->setCount(4);
    EXPECT_EQ(slot->getEmptySprite(), nullptr);
    EXPECT_EQ(texts(slot), std::vector<std::string>{"4"}) << "a new count replaces the old one";

    // The second lock, with level 30, must change nothing, so the caption still reads 20.
    slot->setLocked(true, 20);
    const unsigned children = slot->getChildrenCount();
    slot->setLocked(true, 30);
    EXPECT_EQ(slot->getChildrenCount(), children) << "a locked slot stays as it is";
    EXPECT_EQ(texts(slot), (std::vector<std::string>{"4", "20级开启"}));
    // Unlocking removes the lock sprite and restarts the empty animation, but the level caption
    // stays.
    slot->setLocked(false, 0);
    EXPECT_EQ(slot->getLockSprite(), nullptr);
    EXPECT_NE(slot->getEmptySprite(), nullptr);
    EXPECT_EQ(texts(slot), (std::vector<std::string>{"4", "20级开启"})) << "the level caption stays";

    slot->setCount(5);
    // Clearing drops the count badge and label and brings the empty sprite back.
    slot->clear();
    EXPECT_EQ(slot->getCountBadge(), nullptr);
    EXPECT_EQ(slot->getCountLabel(), nullptr);
    EXPECT_NE(slot->getEmptySprite(), nullptr);
}

}  // namespace

// ---- glows ----

namespace {

// Uses GridTest's helpers to list glow children by class and to compare their textures with named
// frames.
class LoadInfoGlowTest : public GridTest {};

// Glows requested before a badge exists, or for a card that does not qualify (the set glow turned
// off, special id 1001), place nothing. Once setCard fills the slot, id 1777 and a true set flag
// each add one glow at z 100.
TEST_F(LoadInfoGlowTest, GlowsSitOnTheCountBadgeOfAFilledSlot) {
    CCScene* scene = runScene();
    CLoadInfo* slot = CLoadInfo::create(nullptr, nullptr, nullptr, true);
    scene->addChild(slot);
    slot->showSuitEffect(true);
    slot->show3SEffect(1777);
    slot->setCount(2);
    slot->showSuitEffect(true);
    EXPECT_TRUE(children<CSuitEffect>(slot->getCountBadge()).empty()) << "an empty slot has no set glow";

    slot->setCard("", 3, false, false);
    slot->showSuitEffect(false);
    slot->show3SEffect(1001);
    EXPECT_TRUE(children<CSuitEffect>(slot->getCountBadge()).empty());
    EXPECT_TRUE(children<C3SEffect>(slot->getCountBadge()).empty()) << "not a special card";

    slot->showSuitEffect(true);
    slot->show3SEffect(1777);
    std::vector<CSuitEffect*> suit = children<CSuitEffect>(slot->getCountBadge());
    ASSERT_EQ(suit.size(), 1u);
    EXPECT_EQ(suit[0]->getPosition().x, 0);
    EXPECT_EQ(suit[0]->getPosition().y, 56);
    EXPECT_EQ(suit[0]->getZOrder(), 100);
    EXPECT_EQ(glowTexture(suit[0]), frameTexture("skill_tz_01.png")) << "coloured";
    std::vector<C3SEffect*> special = children<C3SEffect>(slot->getCountBadge());
    ASSERT_EQ(special.size(), 1u) << "none was placed before there was a badge";
    EXPECT_EQ(special[0]->getPosition().x, -5);
    EXPECT_EQ(special[0]->getPosition().y, 56);
    EXPECT_EQ(special[0]->getZOrder(), 100);
    // Draws three frames so the glow animations run in the live scene.
    frames(3);
}

}  // namespace
