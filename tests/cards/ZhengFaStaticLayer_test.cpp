// The formation screen: what it draws from the team and the formation in
// use, its buttons, and what taps and drags ask; drags checked by the frame
// of request 10176 at the loopback server.

#include "cards/ZhengFaStaticLayer.h"

#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "CardsTestSupport.h"
#include "cards/FormationCardDlg.h"
#include "cards/GeneralCardDlg.h"
#include "cards/TeamInfoTittleSimple.h"

using namespace cocos2d;
using cards_test::LineupScene;
using cards_test::lineupFrame;
using cards_test::lineupRow;
using cards_test::Touch;
using protocol_test::Bytes;
using protocol_test::i16;
using protocol_test::join;

namespace {

// The cover frames of an open and a closed position, and the mark drawn on a position that can
// take a general.
constexpr const char* kOpenCover = "UI_button_new_bz0011.png";
constexpr const char* kClosedCover = "UI_button_new_bz0012.png";
constexpr const char* kAddMark = "UI_button_new_bz0004.png";

// The team of the tests: gid 101 at position 0, 102 at 4, 103 at 7, with the
// slot indexes 20, 21, 22; positions 3, 5 and 8 are closed; four may stand.
constexpr int kClosed[] = {3, 5, 8};

// The tags of the dialog's button menu items, as strings; a null dialog or a missing menu gives an
// empty list.
std::vector<std::string> buttonTags(velkor::CCardDlgBase* dialog) {
    std::vector<std::string> out;
    CCArray* items = dialog && dialog->getButtonMenu() ? dialog->getButtonMenu()->getChildren() : nullptr;
    for (unsigned i = 0; items && i < items->count(); ++i)
        out.push_back(std::to_string(static_cast<CCNode*>(items->objectAtIndex(i))->getTag()));
    return out;
}

// Sets up the scene and team of the formation screen once for two bases. Plain CardsTest is used
// for drawing and taps, and LoopbackCardsTest where drags reach the loopback server. The scene is
// a LineupScene, kept in lineup, which logs what the screen asks for and holds the lineup record.
template <class Base>
class FormationScreen : public Base {
protected:
    TestScene* makeScene(int16_t id) override { return lineup = new LineupScene(id); }
    int16_t sceneId() const override { return 900; }
    void SetUp() override {
        Base::SetUp();
        // A fatal failure in the base setup leaves no scene to fill, so the rest of the setup is
        // skipped.
        if (::testing::Test::HasFatalFailure()) return;
        for (const char* frame : {kOpenCover, kClosedCover, "UI_button_new_bz0013.png"}) this->addSolidFrame(frame, 100, 100);
        this->addSolidFrame(kAddMark, 40, 40);
        GameInfo* store = GameInfo::getInstance();
        // Four generals may stand, so the three placed give 3/4 and one more fills the team.
        store->getPlayerInfo().warrios = 4;
        store->getPlayerInfo().allpower = 4321;
        velkor::FormationCardEx f = cards_test::CardsTest::formation(3001);
        f.level = 6;
        // The formation keeps position p at pos[p + 1], with 1 for open and 0 for closed. Every
        // position is opened, then 3, 5 and 8 are closed.
        for (int p = 0; p < 9; ++p) f.pos[p + 1] = 1;
        for (int p : kClosed) f.pos[p + 1] = 0;
        store->getCurrentFormationCard() = f;
        this->placeGeneral(101, 1001, 4, 0, 20);
        this->placeGeneral(102, 1001, 3, 4, 21);
        this->placeGeneral(103, 1001, 3, 7, 22);
    }
    void build() {
        screen = CzhengFaStaticLayer::create();
        ASSERT_NE(screen, nullptr);
        this->scene->addChild(screen);
        this->frames();
    }
    // The cover drawn on a position, and the point a finger touches there.
    CCSprite* cover(int p) {
        // A cover is the sprite tagged with its position that shows either cover frame; other
        // sprites with the same tag are passed over.
        return cards_test::findNode<CCSprite>(screen->getCardsLayer(), [&](CCSprite* s) {
            return s->getTag() == p && (shows(s, kOpenCover) || shows(s, kClosedCover));
        });
    }
    CCPoint at(int p) { return cards_test::centreOf(cover(p)); }
    static bool shows(CCSprite* s, const char* frame) {
        return s->isFrameDisplayed(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame));
    }
    // The position a world point lies on, by the screen's own hit areas.
    int positionUnder(const CCPoint& world) {
        const CCPoint local = screen->convertToNodeSpace(world);
        // The tall layout lifts the grid by 5/7 of the adapt offset. That shift is taken off y
        // before the screen's own positionAt hit test.
        return CzhengFaStaticLayer::positionAt(CCPoint(local.x, local.y - GameInfo::getAdaptOffsetX(1.0f) * 5 / 7));
    }
    int positionOfGeneral(int slot) {
        CCNode* g = screen->getGeneralNode(slot);
        // Gives -1 when the slot has no general node; otherwise the node's world position is
        // mapped to a grid position.
        return g ? positionUnder(g->getParent()->convertToWorldSpace(g->getPosition())) : -1;
    }
    std::vector<int> positionsWithAddMarks() {
        std::vector<int> out;
        // Hidden marks are not counted, and the result is sorted so it compares regardless of the
        // order of the nodes.
        for (CCSprite* s : cards_test::allNodes<CCSprite>(screen->getCardsLayer()))
            if (shows(s, kAddMark) && s->isVisible()) out.push_back(positionUnder(cards_test::centreOf(s)));
        std::sort(out.begin(), out.end());
        return out;
    }

    // The grid and the generals, on the 960-point screen and on a tall one,
    // where the grid moves up together with its hit areas.
    void expectTheGrid() {
        for (int p = 0; p < 9; ++p) {
            SCOPED_TRACE(p);
            const bool closed = std::find(std::begin(kClosed), std::end(kClosed), p) != std::end(kClosed);
            ASSERT_NE(cover(p), nullptr);
            EXPECT_TRUE(shows(cover(p), closed ? kClosedCover : kOpenCover));
            // Each cover's centre must fall in its own hit area, on both layouts.
            EXPECT_EQ(positionUnder(at(p)), p) << "the position is drawn over its hit area";
            EXPECT_EQ(screen->isOpen(p), !closed);
        }
        EXPECT_EQ((std::vector<int>{positionOfGeneral(0), positionOfGeneral(1), positionOfGeneral(2)}),
                  (std::vector<int>{0, 4, 7}));
        // Position 4 holds slot 1, gid 102, while position 1 holds no slot and gives -1.
        EXPECT_EQ(screen->getSlotAt(4), 1);
        EXPECT_EQ(screen->getSlotAt(1), -1);
        // The open positions are 0, 1, 2, 4, 6 and 7; less the occupied 0, 4 and 7, that leaves 1,
        // 2 and 6.
        EXPECT_EQ(positionsWithAddMarks(), (std::vector<int>{1, 2, 6})) << "open, empty, and room in the team";
    }

    // The screen drawn headless with placeholder art in solid colours: each
    // position's cover, each general's picture and the title bar's strip
    // show where their nodes stand.
    void expectDrawn(const std::string& picture) {
        const ccColor4B open{20, 200, 20, 255}, closed{200, 20, 20, 255}, general{20, 20, 220, 255},
            strip{220, 220, 20, 255};
        this->addSolidFrame(kOpenCover, 100, 100, open);
        this->addSolidFrame(kClosedCover, 100, 100, closed);
        this->addSolidFrame("UI_button_new_duiwu005.png", 640, 200, strip);
        this->art.solidPng("g1001_s.png", 100, 100, general);
        build();
        this->frames(2);
        cards_test::saveScreenshot(picture);
        auto expectColour = [&](const CCPoint& world, const ccColor4B& c) {
            EXPECT_COLOR_NEAR(this->pixel(static_cast<int>(world.x), static_cast<int>(world.y)), c.r, c.g, c.b, 8);
        };
        for (int p = 0; p < 9; ++p) {
            SCOPED_TRACE(p);
            const bool isClosed = std::find(std::begin(kClosed), std::end(kClosed), p) != std::end(kClosed);
            // A corner of the cover, clear of the marks and of the general.
            expectColour(cover(p)->convertToWorldSpace(CCPoint(95, 95)), isClosed ? closed : open);
        }
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            CCNode* g = screen->getGeneralNode(slot);
            ASSERT_NE(g, nullptr);
            expectColour(g->getParent()->convertToWorldSpace(g->getPosition()), general);
        }
        CCSprite* bar = cards_test::findNode<CCSprite>(screen->getTitleBar(), [&](CCSprite* s) {
            return shows(s, "UI_button_new_duiwu005.png");
        });
        ASSERT_NE(bar, nullptr);
        expectColour(bar->convertToWorldSpace(CCPoint(5, 5)), strip);
    }

    LineupScene* lineup = nullptr;
    CzhengFaStaticLayer* screen = nullptr;
};

using FormationScreenTest = FormationScreen<cards_test::CardsTest>;

class TallFormationScreenTest : public FormationScreenTest {
protected:
    float designHeight() const override { return 1136; }
};

TEST_F(FormationScreenTest, GeneralsStandOnTheirPositionsAndOpenEmptyOnesOfferAPlace) {
    build();
    expectTheGrid();
}

TEST_F(TallFormationScreenTest, OnATallScreenTheGridAndItsHitAreasMoveTogether) {
    build();
    // A positive adapt offset shows that the tall layout is in force, so expectTheGrid checks the
    // shifted grid.
    ASSERT_GT(GameInfo::getAdaptOffsetX(1.0f), 0);
    expectTheGrid();
}

TEST_F(FormationScreenTest, DrawnOnTheScreen) { expectDrawn("formation_960"); }

TEST_F(TallFormationScreenTest, DrawnOnATallScreen) { expectDrawn("formation_1136"); }

TEST_F(FormationScreenTest, TheCountsTheRowBonusesAndTheFormationInUse) {
    // The rows read as kind and value pairs. (1, 5) gives "+ 5.0%" with the name of attribute 1,
    // (0, 12) gives "+12.0%" and (99, 100) gives "+100.0%", the last two without a name.
    lua("fixture.rows = { 1, 5, 0, 12, 99, 100 }");
    // The formation is reset to 3001 at level 6, so its name and level show as F3001 and 6.
    GameInfo::getInstance()->getCurrentFormationCard() = formation(3001);
    GameInfo::getInstance()->getCurrentFormationCard().level = 6;
    build();
    CCNode* cards = screen->getCardsLayer();
    // 3/4 means three generals of the four allowed, and 4321 is the player's power.
    for (const char* text : {"3/4", "4321", "+ 5.0%", "+12.0%", "+100.0%", "F3001", "6"}) {
        SCOPED_TRACE(text);
        EXPECT_NE(cards_test::labelWith(cards, text), nullptr);
    }
    EXPECT_NE(cards_test::labelWith(cards, velkor::formationAttributeName(1)), nullptr);
    const std::vector<std::string> shown = cards_test::texts(cards);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string()), 2)
        << "kind 0 and a kind outside the table are nameless";
}

TEST_F(FormationScreenTest, AtTheTeamLimitNoPositionOffersAPlace) {
    // Position -1 puts a fourth general in the team without a place on the grid.
    placeGeneral(104, 1001, 3, -1, 23);
    build();
    EXPECT_TRUE(cards_test::hasText(screen->getCardsLayer(), "4/4"));
    EXPECT_TRUE(positionsWithAddMarks().empty());
    EXPECT_EQ(screen->getGeneralNode(3), nullptr) << "a slot without a position is not drawn";
}

TEST_F(FormationScreenTest, AFreshTeamRedrawsWhateverTheSceneCallsIt) {
    build();
    GameInfo::getInstance()->clearBattleCard();
    placeGeneral(102, 1001, 3, 2, 21);
    // Called with a null argument; the redraw follows the store's new team, in which gid 102 is
    // slot 0 at position 2.
    screen->reflushFomation(nullptr);
    EXPECT_EQ(positionOfGeneral(0), 2);
    EXPECT_EQ(screen->getGeneralNode(1), nullptr);
    EXPECT_TRUE(cards_test::hasText(screen->getCardsLayer(), "1/4"));
    // With one general at position 2, the open empty positions are 0, 1, 4, 6 and 7.
    EXPECT_EQ(positionsWithAddMarks(), (std::vector<int>{0, 1, 4, 6, 7}));
}

TEST_F(FormationScreenTest, TheButtonsLeaveOrOpenTheFormationInUse) {
    build();
    CCMenuItem* item = CCMenuItem::create();
    item->setTag(CzhengFaStaticLayer::kTagFormation);
    // menuCallback reads the sender's tag. kTagFormation opens the formation in use without asking
    // the scene for anything.
    screen->menuCallback(item);
    auto* dialog = openDialog<velkor::CFormationCardDlg>();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> tags = buttonTags(dialog);
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<std::string>{"1", "2"})) << "strengthen and change";
    EXPECT_TRUE(cards_test::hasText(dialog, "F3001"));
    EXPECT_TRUE(lineup->asked.empty());

    item->setTag(CzhengFaStaticLayer::kTagClose);
    screen->menuCallback(item);
    EXPECT_EQ(lineup->asked, std::vector<std::string>{"back"});
}

TEST_F(FormationScreenTest, TapsOpenAGeneralOrTheBagForAnOpenPlace) {
    build();
    GameInfo* store = GameInfo::getInstance();
    struct Case {
        const char* what;
        std::function<void()> touch;
        std::vector<std::string> asked;
        int dialogGid;  // 0: none
        int selectIndex, selectPos;
        const char* notice;
    };
    // 19 / √2 ≈ 13.43 on each axis moves the finger 19 points in all, since 2 × 13.43² ≈ 361 =
    // 19². This move still counts as a tap, while the drag cases move 20 points.
    const float fromCentre = 19 / std::sqrt(2.0f);
    // The select index is the position plus one, and the select pos is the slot. Position 4 gives
    // 5 and slot 1, and an empty place gives pos -1. Down on 1 and up on 2 gives index 3, from the
    // place where the finger is lifted.
    const Case cases[] = {
        {"a general", [&] { Touch::drag(at(4), {}); }, {"sound button.mp3"}, 102, 5, 1, nullptr},
        {"a general, moved 19 points", [&] { Touch::drag(at(0), {at(0) + CCPoint(fromCentre, fromCentre)}); },
         {"sound button.mp3"}, 101, 1, 0, nullptr},
        {"an open empty place", [&] { Touch::drag(at(6), {}); }, {"sound button.mp3", "bag 1"}, 0, 7, -1, nullptr},
        {"an empty place, lifted over another", [&] { Touch::drag(at(1), {at(2)}); },
         {"sound button.mp3", "bag 1"}, 0, 3, -1, nullptr},
        {"an open empty place with the team full",
         [&] {
             // A fourth record entry makes the team full for this tap only, and the record is
             // cleared straight after.
             lineup->record[1] = velkor::GENERAL_POS{104, 23};
             Touch::drag(at(6), {});
             lineup->record[1] = velkor::GENERAL_POS{};
         },
         {"sound button.mp3"}, 0, 0, 0, "超出当前允许最大上阵人数"},
        {"a closed place", [&] { Touch::drag(at(3), {}); }, {}, 0, 0, 0, nullptr},
        {"outside the grid", [&] { Touch::drag(CCPoint(320, 50), {}); }, {}, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no dialog, no notice, nothing asked, select index and pos at 0 and
        // bag filter 8 at 0. Every value read after the touch therefore comes from that touch.
        host->closeAllDlg();
        host->notices.clear();
        lineup->asked.clear();
        store->setFormationSelectIndex(0);
        store->setFormationSelectPos(0);
        store->setBagFilter(8, 0);
        c.touch();
        EXPECT_EQ(lineup->asked, c.asked);
        auto* dialog = openDialog<velkor::CGeneralCardDlg>();
        EXPECT_EQ(dialog ? dialog->getCard().gid : 0, c.dialogGid);
        if (dialog) EXPECT_EQ(buttonTags(dialog), std::vector<std::string>{"1"}) << "change only";
        EXPECT_EQ(store->getFormationSelectIndex(), c.selectIndex);
        EXPECT_EQ(store->getFormationSelectPos(), c.selectPos);
        // The cases that ask for the bag also set the bag content to 1 and filter 8 to 1.
        if (c.asked.size() == 2) {
            EXPECT_EQ(store->getBagContent(), 1u);
            EXPECT_EQ(store->getBagFilter(8), 1);
        }
        EXPECT_EQ(host->notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        // No tap case moves a general.
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(positionOfGeneral(slot), (std::vector<int>{0, 4, 7})[slot]);
    }
}

using FormationDragTest = FormationScreen<cards_test::LoopbackCardsTest>;

TEST_F(FormationDragTest, ADropAsksTheServerForTheNewLineup) {
    build();
    const std::pair<int, int> a{101, 20}, b{102, 21}, c{103, 22}, none{0, 0};
    struct Case {
        const char* what;
        int from;
        std::vector<CCPoint> through;
        Bytes sent;
    };
    // A 20-point detour makes the third case a drag, one point past the 19 points that the tap
    // case allows.
    const CCPoint away(0, 20);
    // Each frame lists the nine positions in order, each with the {gid, slot index} standing there
    // after the drop. A drop on closed position 5 is sent as it is.
    const Case cases[] = {
        {"onto another general: the two change places", 0, {at(4)}, lineupFrame({b, none, none, none, a, none, none, c, none})},
        {"onto an empty place: the old one is left empty", 0, {at(2)}, lineupFrame({none, none, a, none, b, none, none, c, none})},
        {"back onto its own place after 20 points", 7, {at(7) + away, at(7)}, lineupFrame({a, none, none, none, b, none, none, c, none})},
        {"onto a closed place: the server decides", 4, {at(5)}, lineupFrame({a, none, none, none, none, b, none, c, none})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EventLog::seen().clear();
        Touch::drag(at(k.from), k.through);
        const GameTestServer::Request sent = nextRequest();
        EXPECT_EQ(sent.command, kCmdChangeGeneralInBattleNew);
        EXPECT_EQ(sent.fields, k.sent);
        // Each request sent here raises the busy lock.
        EXPECT_TRUE(EventLog::saw(kEventBusyLock));
        EXPECT_TRUE(openDialog<velkor::CGeneralCardDlg>() == nullptr) << "a drag opens nothing";
        // The positions stay as they were until the server's new lineup arrives.
        EXPECT_EQ(positionOfGeneral(0), 0) << "the screen waits for the new team";
        EXPECT_EQ(positionOfGeneral(2), 7);
    }
}

TEST_F(FormationDragTest, TheServersRepliesRedrawTheGridWithTheNewPlaces) {
    build();
    // The formation scene redraws its screen when the power that closes the
    // lineup replies arrives.
    lineup->onPower = [&] { screen->reflushGeneral(); };
    Touch::drag(at(0), {at(4)});
    const GameTestServer::Request sent = nextRequest();
    EXPECT_EQ(sent.fields, lineupFrame({{102, 21}, {}, {}, {}, {101, 20}, {}, {}, {103, 22}, {}}));

    EventLog::seen().clear();
    // An empty reply to the change raises the done event but moves nothing.
    reply(kCmdChangeGeneralInBattleNew, {});
    EXPECT_TRUE(EventLog::saw(kEventChangeGeneralDone));
    EXPECT_EQ(positionOfGeneral(0), 0) << "nothing moves before the new lineup";

    // Each row's middle field is the position plus one: 5 puts gid 101 in record 4, 1 puts gid 102
    // in record 0, and 8 keeps gid 103 at 7.
    reply(kCmdGetGeneralInBattle,
          join({i16(3), lineupRow(101, 5, 20), lineupRow(102, 1, 21), lineupRow(103, 8, 22)}));
    EXPECT_EQ(nextRequest().command, kCmdGetPlayerPower) << "the lineup asks for the power";
    EXPECT_EQ(lineup->record[4].id, 101);
    EXPECT_EQ(lineup->record[0].id, 102);
    // The power reply runs onPower, which redraws with 101 at position 4 and 102 at position 0.
    reply(kCmdGetPlayerPower, cards_test::powerReply(4400, {101, 102, 103}));
    EXPECT_EQ((std::vector<int>{positionOfGeneral(0), positionOfGeneral(1), positionOfGeneral(2)}),
              (std::vector<int>{4, 0, 7}));
    EXPECT_EQ(screen->getSlotAt(4), 0);
    EXPECT_EQ(screen->getSlotAt(0), 1);
}

TEST_F(FormationDragTest, DropsThatAskNothing) {
    build();
    struct Case {
        const char* what;
        std::function<void()> drag;
        const char* logged;
    };
    const Case cases[] = {
        {"outside the grid", [&] { Touch::drag(at(0), {CCPoint(320, 50)}); }, nullptr},
        {"cancelled", [&] {
             Touch::down(at(0));
             Touch::move(at(4));
             Touch::cancel(at(4));
         },
         nullptr},
        {"while the scene's record is empty",
         [&] {
             // The record is saved, emptied for the drop and restored, so later cases still see
             // the three generals; the empty record is reported on stderr.
             velkor::GENERAL_POS saved[9];
             std::copy(std::begin(lineup->record), std::end(lineup->record), saved);
             std::fill(std::begin(lineup->record), std::end(lineup->record), velkor::GENERAL_POS{});
             Touch::drag(at(0), {at(4)});
             std::copy(std::begin(saved), std::end(saved), lineup->record);
         },
         "提示: 不能卸下"},
        {"while the record holds more than the limit",
         [&] {
             // A limit of 2, below the three generals in the record, makes the drop ask nothing;
             // the limit goes back to 4 afterwards.
             GameInfo::getInstance()->getPlayerInfo().warrios = 2;
             Touch::drag(at(0), {at(4)});
             GameInfo::getInstance()->getPlayerInfo().warrios = 4;
         },
         nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EventLog::seen().clear();
        testing::internal::CaptureStderr();
        k.drag();
        const std::string log = testing::internal::GetCapturedStderr();
        // No drop in this list raises the busy lock, and each one puts the general back on
        // position 0.
        EXPECT_FALSE(EventLog::saw(kEventBusyLock));
        if (k.logged) EXPECT_NE(log.find(k.logged), std::string::npos) << log;
        EXPECT_EQ(positionOfGeneral(0), 0) << "the general is put back";
        EXPECT_TRUE(openDialog<velkor::CGeneralCardDlg>() == nullptr);
    }
    // Dropping 7 onto the closed position 8 sends a request. Because it is the next request read,
    // none of the cases above sent one.
    Touch::drag(at(7), {at(8)});
    EXPECT_EQ(nextRequest().fields,
              lineupFrame({{101, 20}, {}, {}, {}, {102, 21}, {}, {}, {}, {103, 22}}))
        << "the next drop is the first request since";
}

}  // namespace
