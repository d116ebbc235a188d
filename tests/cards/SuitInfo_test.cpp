/*
 * Tests the set panel. SetUp registers pieces 2001 to 2003 under one set value through the Lua
 * fixture and gives each piece its own picture, along with the bonus title frames. One test puts
 * piece 2001 on a general who wears none, one or two other pieces, then counts the pieces drawn
 * from their own picture and the title frames that show. Other tests check a bonus block's layout,
 * the downward stacking of info nodes, and that each piece's touch area takes the tag the dialog's
 * callback answers.
 */
#include "cards/SuitInfo.h"

#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"
#include "CardsTestSupport.h"
#include "data/BattleCardInfo.h"
#include "framework/ShowResult.h"
#include "framework/TouchHelper.h"

using namespace cocos2d;
using cards_test::CardsTest;

namespace {

constexpr const char* kTitles[] = {"UI_button_new_tz0004.png", "UI_button_new_tz0004_1.png",
                                   "UI_button_new_tz0005.png", "UI_button_new_tz0005_1.png"};

class SuitInfoTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // All three template ids map to the same value, which makes them one set for the panel.
        lua("fixture.suits = { [2001] = 90, [2002] = 90, [2003] = 90 }");
        for (int tid : {2001, 2002, 2003}) art.solidPng(velkor::formatted("e%d_s.png", tid), 20, 20, {200, 100, 50, 255});
        // The four frames are lit and unlit forms of the two-piece and three-piece titles: the
        // cases expect kTitles[0] and [2] only once a bonus is reached, and [1] and [3] otherwise.
        for (const char* title : kTitles) addSolidFrame(title, 30, 20);
        addSolidFrame("UI_button_new_tz0001.png", 400, 50);
        addSolidFrame("UI_button_new_tz0002.png", 400, 40);
    }

    // Set piece 2001 worn by the general of gid 500, who also wears `others`.
    velkor::EquipCardEx wornPiece(velkor::BattleCardInfo& team, std::vector<int> others) {
        velkor::EquipCardEx piece = equipment(2001);
        piece.gid = 9;
        piece.idx_owner = 500;
        GeneralInBattle wearer;
        wearer.gid = 500;
        // Slots and star levels are indexed together, so others may hold at most two ids; piece
        // 2001 always takes the weapon slot at level 3, and the others get gids 10 and 11 at level
        // 2.
        IDX_GROUP* slots[] = {&wearer.weapon, &wearer.armor, &wearer.mount};
        STAR_LEVEL_GROUP* levels[] = {&wearer.weaponStarLevel, &wearer.armorStarLevel, &wearer.mountStarLevel};
        *slots[0] = IDX_GROUP{9, 2001};
        levels[0]->level = 3;
        for (std::size_t i = 0; i < others.size(); ++i) {
            *slots[i + 1] = IDX_GROUP{10 + static_cast<int>(i), others[i]};
            levels[i + 1]->level = 2;
        }
        team.addGeneralInBattle(wearer);
        return piece;
    }

    int shown(CCNode* root, const char* frame) {
        // The frame is looked up by name, and isFrameDisplayed compares each sprite's current
        // frame with it.
        CCSpriteFrame* f = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        int n = 0;
        for (CCSprite* s : cards_test::allNodes<CCSprite>(root))
            if (s->isFrameDisplayed(f)) ++n;
        return n;
    }
    // How many set pieces are drawn in colour (from their own picture).
    int colouredPieces(velkor::CSuitInfo* panel) {
        int n = 0;
        for (int tid : {2001, 2002, 2003}) {
            // A picture that was never loaded gives null here and then counts nothing.
            CCTexture2D* own = CCTextureCache::sharedTextureCache()->textureForKey(
                (art.path + velkor::formatted("e%d_s.png", tid)).c_str());
            for (CCSprite* s : cards_test::allNodes<CCSprite>(panel))
                if (own && s->getTexture() == own) ++n;
        }
        return n;
    }
};

TEST_F(SuitInfoTest, PiecesAndBonusesAreLitByWhatTheWearerHasOn) {
    struct Case {
        const char* what;
        std::vector<int> others;
        bool owned;
        int coloured;
        const char* twoPieces;
        const char* threePieces;
    };
    const Case cases[] = {
        {"worn by nobody", {}, false, 1, kTitles[1], kTitles[3]},
        {"worn with one more piece", {2002}, true, 2, kTitles[0], kTitles[3]},
        {"the whole set", {2002, 2003}, true, 3, kTitles[0], kTitles[2]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        velkor::BattleCardInfo team;
        velkor::EquipCardEx piece = wornPiece(team, c.others);
        // With no owner and no card list, only the piece itself counts as worn, so one piece is
        // coloured and both titles stay unlit.
        if (!c.owned) piece.idx_owner = 0;
        velkor::CSuitInfo* panel = velkor::CSuitInfo::create();
        panel->setCardList(c.owned ? &team : nullptr);
        panel->setSuitInfo(piece);
        EXPECT_EQ(colouredPieces(panel), c.coloured);
        EXPECT_EQ(shown(panel, c.twoPieces), 1);
        EXPECT_EQ(shown(panel, c.threePieces), 1);
        // The set's name label is expected in every case, worn or not.
        EXPECT_NE(cards_test::labelWith(panel, "Tiger set"), nullptr);
    }
}

TEST_F(SuitInfoTest, ABonusBlockHoldsTwoValuesARowAndIsAsHighAsItsRows) {
    velkor::CSuitInfo* panel = velkor::CSuitInfo::create();
    // Ten bonus values in a fixed order; only indices 0, 2 and 6 are nonzero, so three labels
    // result.
    const int32_t three[10] = {5, 0, 6, 0, 0, 0, 7, 0, 0, 0};
    CCNode* block = panel->createBonusNode(2, three, true);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getContentSize().width, 585);
    // Three values at two a row take two rows, and 69 is the height those two rows give.
    EXPECT_EQ(block->getContentSize().height, 69);
    CCNode* attack = cards_test::labelWith(block, "攻击: +5");
    CCNode* speed = cards_test::labelWith(block, "速度: +6");
    CCNode* hit = cards_test::labelWith(block, "命中: +7");
    ASSERT_TRUE(attack && speed && hit);
    const CCPoint a = attack->convertToWorldSpace(CCPointZero), s = speed->convertToWorldSpace(CCPointZero),
                  h = hit->convertToWorldSpace(CCPointZero);
    EXPECT_EQ(a.y, s.y);
    EXPECT_LT(a.x, s.x);
    EXPECT_EQ(h.x, a.x);
    // Attack and speed share the first row with attack on the left, and hit starts the second row
    // under attack.
    EXPECT_LT(h.y, a.y);

    const int32_t none[10] = {};
    // A block with no nonzero value is not built at all, so callers must handle null.
    EXPECT_EQ(panel->createBonusNode(3, none, true), nullptr);
}

TEST_F(SuitInfoTest, NodesStackDownwardAndTheContentIsAsWideAsItsWidest) {
    velkor::CSuitInfo* panel = velkor::CSuitInfo::create();
    CCNode* wide = CCNode::create();
    wide->setContentSize(CCSize(300, 40));
    CCNode* narrow = CCNode::create();
    narrow->setContentSize(CCSize(100, 10));
    panel->addInfoNode(wide);
    // A null node is accepted between the two real ones.
    panel->addInfoNode(nullptr);
    panel->addInfoNode(narrow);
    EXPECT_EQ(panel->getInfoSize().width, 300);
    // The two nodes are 40 and 10 high, so the 70 holds 20 more than their own heights.
    EXPECT_EQ(panel->getInfoSize().height, 70);
    // Later nodes sit lower, so the first node added ends up on top.
    EXPECT_GT(wide->convertToWorldSpace(CCPointZero).y, narrow->convertToWorldSpace(CCPointZero).y);
}

// Answers the grid's tag question as the set dialog does: the piece at the index.
class Answerer : public CCObject {
public:
    void onPiece(CCObject* sender) {
        auto* node = static_cast<CCNode*>(sender);
        // Any other tag is an ordinary tap and is left alone.
        if (node->getTag() != CShowResult::kTagFromOwner) return;
        auto* answer = static_cast<CCNode*>(node->getUserObject());
        // The answer node arrives holding a piece index: 0 becomes 2001, 1 becomes 2002 and 2
        // becomes 2003.
        answer->setTag(2001 + answer->getTag());
    }
};

TEST_F(SuitInfoTest, ThePiecesTakeTheTapsTheDialogGaveThePanel) {
    Answerer dialog;
    velkor::CSuitInfo* panel = velkor::CSuitInfo::create();
    panel->setTouchCallback(&dialog, menu_selector(Answerer::onPiece), CCRect(0, 0, 0, 0));
    panel->setSuitInfo(equipment(2001));
    std::vector<int> tags;
    for (CTouchHelper* area : cards_test::allNodes<CTouchHelper>(panel)) tags.push_back(area->getTag());
    // The panel asks once per piece, in order, and tags each CTouchHelper with the answer.
    EXPECT_EQ(tags, (std::vector<int>{2001, 2002, 2003}));
}

}  // namespace
