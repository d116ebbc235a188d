// The lineup screens on the game's road, through the real scenes and the
// scene table: from the home screen to the team scene and on to the
// formation scene, a drag that changes the lineup at the loopback game
// server, whose replies come back through the real decoders and redraw the
// grid; back on the team scene a swipe to the companions and a tab back; and
// another player's lineup, fetched from the server, in the team info dialog.
// Every touch enters through the view's touch entry; the clock is stepped a
// frame at a time and waits only for the server's bytes.

#include <mutex>
#include <optional>

#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCSpriteFrameCache.h"
#include "CardsTestSupport.h"
#include "cards/CardContents.h"
#include "cards/TeamInfoDlg.h"
#include "cards/TeamInfoTittleSimple.h"
#include "cards/TeamStaticLayer.h"
#include "cards/ZhengFaStaticLayer.h"
#include "data/BattleCardInfo.h"
#include "framework/ScrollMoveMenu.h"
#include "framework/ScrollView.h"
#include "framework/ShowResult.h"
#include "main/MainButtonLayer.h"
#include "main/MainContents.h"
#include "main/MainLinks.h"
#include "main/WuJiang/ChangeGeneralScene.h"

using namespace cocos2d;
using cards_test::lineupFrame;
using cards_test::lineupRow;
using cards_test::Touch;
using protocol_test::Bytes;
using protocol_test::i16;
using protocol_test::i32;
using protocol_test::join;

namespace {

struct General {
    int gid, place, slot;  // place: the position number 1 to 9
};

// The game server's side of the lineup: it keeps the player's lineup, takes
// a new arrangement (10176) and answers it with the whole new lineup
// (10003), answers the power (10090) and another player's lineup (10079).
// Runs on the server's thread.
class LineupServer : public GameTestServer::Answers {
public:
    static constexpr int kRivalIdx = 5005;

    explicit LineupServer(std::vector<General> lineup) : m_lineup(std::move(lineup)) {}

    void handshake(const GameTestServer::Request&, int16_t& errorId, std::vector<char>& fields) override {
        errorId = 0;
        fields.clear();
    }
    std::vector<GameTestServer::Reply> afterHandshake(const GameTestServer::Request&) override { return {}; }

    std::vector<GameTestServer::Reply> answer(const GameTestServer::Request& request) override {
        std::lock_guard<std::mutex> hold(m_lock);
        switch (request.command) {
            case kCmdChangeGeneralInBattleNew:
                arrange(request.fields);
                return {{kCmdChangeGeneralInBattleNew, 0, {}}, {kCmdGetGeneralInBattle, 0, lineupReply()}};
            case kCmdGetPlayerPower: {
                std::vector<int> gids;
                for (const General& g : m_lineup) gids.push_back(g.gid);
                return {{kCmdGetPlayerPower, 0, cards_test::powerReply(4400, gids)}};
            }
            case kCmdGetTQTPlayerInfo: return {{kCmdGetTQTPlayerInfo, 0, rivalReply()}};
            default: return {};
        }
    }

    std::vector<General> lineup() {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_lineup;
    }

private:
    // The nine gids and the nine slot indexes by position: each general
    // named there stands on that position.
    void arrange(const std::vector<char>& fields) {
        if (fields.size() < 9 * 6) return;
        auto byte = [&](std::size_t at) { return static_cast<uint8_t>(fields[at]); };
        for (int p = 0; p < 9; ++p) {
            const auto at = static_cast<std::size_t>(4 * p);
            const int gid = static_cast<int32_t>((uint32_t{byte(at)} << 24) | (uint32_t{byte(at + 1)} << 16) |
                                                 (uint32_t{byte(at + 2)} << 8) | byte(at + 3));
            for (General& g : m_lineup)
                if (gid != 0 && g.gid == gid) g.place = p + 1;
        }
    }
    Bytes lineupReply() const {
        Bytes rows = i16(static_cast<int>(m_lineup.size()));
        for (const General& g : m_lineup) rows = join({rows, lineupRow(g.gid, g.place, g.slot)});
        return rows;
    }
    // Two generals of template 1001 wearing nothing, then the power rows
    // that name them.
    static Bytes rivalReply() {
        Bytes out = i16(2);
        for (int i = 0; i < 2; ++i) {
            Bytes worn;
            for (int k = 0; k < 18; ++k) worn = join({worn, i16(0)});
            out = join({out, i32(3001), i32(1), i16(1), i32(801 + i), i32(1001), i32(3), i32(20), i32(0), i16(i + 1),
                        worn});
        }
        return join({out, cards_test::powerReply(9000, {801, 802})});
    }

    std::mutex m_lock;
    std::vector<General> m_lineup;
};

class LineupRoadTest : public cards_test::LoopbackCardsTest {
protected:
    void SetUp() override {
        LoopbackCardsTest::SetUp();
        if (HasFatalFailure()) return;
        // The shell's links and the card screens' contents, as the client
        // installs them when it starts.
        m_links.emplace();
        velkor::installCardContents();
        server.setAnswers(&player);
        // Not the first home screen of the process: it reports nothing.
        velkor::g_buttonBarCount = velkor::kButtonBarCountSkipFirst;

        for (const char* frame : {"UI_button_new_bz0011.png", "UI_button_new_bz0012.png", "UI_button_new_bz0013.png",
                                  "UI_button_new_duiwu003.png", "UI_button_new_duiwu004.png",
                                  "UI_button_new_duiwu002.png"})
            addSolidFrame(frame, 100, 100);
        // The buttons the player taps on the way.
        for (const char* frame : {"UI_button_shouye0007.png", "UI_button_shouye0007_1.png",
                                  "UI_button_new_duiwu001.png", "UI_button_new_duiwu001_1.png",
                                  "UI_button_gonggao_004.png", "UI_button_gonggao_004_1.png"})
            addSolidFrame(frame, 80, 80, {30, 60, 200, 255});
        for (const char* frame : {"UI_button_new_duiwu016.png", "UI_button_new_duiwu016_1.png", "UI_button_new_duiwu016_2.png"})
            addSolidFrame(frame, 24, 60, {30, 60, 200, 255});
        art.solidPng("g1001_s.png", 100, 100, {20, 20, 220, 255});
        art.solidPng("g1001_l.png", 300, 400, {20, 20, 220, 255});

        GameInfo* store = GameInfo::getInstance();
        store->getPlayerInfo().level = 30;
        store->getPlayerInfo().warrios = 4;
        store->setTeamFlag(0);
        velkor::FormationCardEx f = formation(3001);
        for (int p = 0; p < 9; ++p) f.pos[p + 1] = p == 3 || p == 5 || p == 8 ? 0 : 1;
        store->getCurrentFormationCard() = f;
        for (const General& g : kTeam) placeGeneral(g.gid, 1001, 3, g.place - 1, g.slot);
    }
    void TearDown() override {
        server.setAnswers(nullptr);
        for (velkor::ContentClass c : {velkor::ContentClass::ZhengFaStaticLayer, velkor::ContentClass::ZhengFaButtonLayer,
                                       velkor::ContentClass::TeamStaticLayer, velkor::ContentClass::TemaBackLyaer,
                                       velkor::ContentClass::WuJiangXinXiBackLayer,
                                       velkor::ContentClass::WuJiangXinXiButtonLayer, velkor::ContentClass::HandBook})
            velkor::CContentCreators::install(c, nullptr);
        LoopbackCardsTest::TearDown();
        m_links.reset();
    }

    // Frames until the test holds; the server's bytes are waited for, the
    // clock moves only by frames.
    static bool framesUntil(const std::function<bool()>& done) {
        return waitUntil([&] {
            frames();
            return done();
        }, std::chrono::seconds(20));
    }
    static int runningId() {
        gameScene* s = gameScene::getCurrentScene();
        return s ? s->getSceneId() : 0;
    }
    template <class Node>
    static Node* onScene() {
        return cards_test::findNode<Node>(CCDirector::sharedDirector()->getRunningScene(), [](Node*) { return true; });
    }
    // The finger on the item of that tag (any tag: kAnyTag) in a menu of
    // the node's own.
    static constexpr int kAnyTag = -2;
    static void tapItem(CCNode* owner, int tag) {
        CCMenuItem* item = cards_test::findNode<CCMenuItem>(owner, [&](CCMenuItem* i) {
            return (tag == kAnyTag || i->getTag() == tag) && i->getParent() && i->getParent()->getParent() == owner;
        });
        ASSERT_NE(item, nullptr) << tag;
        Touch::drag(cards_test::centreOf(item), {});
    }
    // Frames until the team screen's content stops gliding.
    static bool glided(TeamStaticLayer* team) {
        for (int i = 0; i < 100 && team->getContent()->numberOfRunningActions() > 0; ++i) frames();
        return team->getContent()->numberOfRunningActions() == 0;
    }
    // The first request of that command the server got, once it came.
    bool received(int16_t command, GameTestServer::Request& out) {
        for (const auto& r : server.requests())
            if (r.command == command) {
                out = r;
                return true;
            }
        return false;
    }
    std::size_t requestsOf(int16_t command) {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.command == command;
        return n;
    }

    // Slot indexes 20, 21, 22 on positions 1, 5 and 8 (4 of 9 closed).
    static constexpr General kTeam[] = {{101, 1, 20}, {102, 5, 21}, {103, 8, 22}};
    LineupServer player{{std::begin(kTeam), std::end(kTeam)}};

private:
    std::optional<velkor::CMainLinks> m_links;
};

// Where a general stands on the formation screen: the position whose cover
// lies under its node.
int positionOfGeneral(CzhengFaStaticLayer* screen, int slot) {
    CCNode* g = screen->getGeneralNode(slot);
    if (!g) return -1;
    const CCPoint local = screen->convertToNodeSpace(g->getParent()->convertToWorldSpace(g->getPosition()));
    return CzhengFaStaticLayer::positionAt(CCPoint(local.x, local.y - GameInfo::getAdaptOffsetX(1.0f) * 5 / 7));
}

CCPoint positionCentre(CzhengFaStaticLayer* screen, int p) {
    auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCSprite* cover = cards_test::findNode<CCSprite>(screen->getCardsLayer(), [&](CCSprite* s) {
        return s->getTag() == p && (s->isFrameDisplayed(cache->spriteFrameByName("UI_button_new_bz0011.png")) ||
                                    s->isFrameDisplayed(cache->spriteFrameByName("UI_button_new_bz0012.png")));
    });
    return cover ? cards_test::centreOf(cover) : CCPoint(-1, -1);
}

std::vector<int> positionsOf(CzhengFaStaticLayer* screen) {
    return {positionOfGeneral(screen, 0), positionOfGeneral(screen, 1), positionOfGeneral(screen, 2)};
}

TEST_F(LineupRoadTest, FromHomeADragChangesTheLineupAtTheServerAndTheTeamPagesFollow) {
    // Home, then the bar's team button: the team scene from the scene table.
    ASSERT_TRUE(velkor::showScene(kSceneShouYe));
    ASSERT_TRUE(framesUntil([] { return runningId() == kSceneShouYe; }));
    auto* bar = onScene<velkor::CMainButtonLayer>();
    ASSERT_NE(bar, nullptr);
    tapItem(bar, velkor::CMainButtonLayer::kTagTeam);
    ASSERT_TRUE(framesUntil([] { return runningId() == kSceneTeam; })) << runningId();
    ASSERT_NE(dynamic_cast<velkor::CTeamScene*>(gameScene::getCurrentScene()), nullptr);
    TeamStaticLayer* team = onScene<TeamStaticLayer>();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->getPages().size(), 3u);

    // The title bar's button above the team screen: the formation scene,
    // its screen drawn from the lineup in the store.
    tapItem(team->getTitleBar(), velkor::CTeamInfoTittleSimple::kTagFormation);
    ASSERT_TRUE(framesUntil([] { return runningId() == kSceneZhengFa; })) << runningId();
    auto* formationScene = dynamic_cast<velkor::CzhengFaScene*>(gameScene::getCurrentScene());
    ASSERT_NE(formationScene, nullptr);
    CzhengFaStaticLayer* screen = onScene<CzhengFaStaticLayer>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(positionsOf(screen), (std::vector<int>{0, 4, 7}));

    // The general on position 1 dragged onto position 5: the two entries
    // change places in the frame the server gets.
    Touch::drag(positionCentre(screen, 0), {positionCentre(screen, 4)});
    GameTestServer::Request sent;
    ASSERT_TRUE(waitUntil([&] { return received(kCmdChangeGeneralInBattleNew, sent); }));
    EXPECT_EQ(sent.fields, lineupFrame({{102, 21}, {}, {}, {}, {101, 20}, {}, {}, {103, 22}, {}}));
    EXPECT_EQ(positionsOf(screen), (std::vector<int>{0, 4, 7})) << "the screen waits for the server";

    // The change's end, the new lineup and the power it asks for come back
    // through the decoders on the scene's own scans: the grid is redrawn.
    EventLog::seen().clear();
    ASSERT_TRUE(framesUntil([&] { return requestsOf(kCmdGetPlayerPower) > 0 && positionsOf(screen)[0] == 4; }))
        << "the new places were not drawn";
    EXPECT_TRUE(EventLog::saw(kEventChangeGeneralDone));
    EXPECT_EQ(positionsOf(screen), (std::vector<int>{4, 0, 7}));
    EXPECT_EQ(formationScene->onChangeGeneralTouch(0), 102) << "the scene's lineup record follows the server";
    EXPECT_EQ(formationScene->onChangeGeneralTouch(4), 101);
    EXPECT_EQ(GameInfo::getInstance()->getPlayerInfo().allpower, 4400);
    EXPECT_EQ(player.lineup()[0].place, 5);

    // The close button goes back to the team scene, built afresh.
    tapItem(screen, CzhengFaStaticLayer::kTagClose);
    ASSERT_TRUE(framesUntil([] { return runningId() == kSceneTeam; })) << runningId();
    ASSERT_TRUE(framesUntil([] { return onScene<TeamStaticLayer>() != nullptr; }));
    team = onScene<TeamStaticLayer>();
    ASSERT_EQ(team->getPages().size(), 3u);
    EXPECT_EQ(team->getflag(), 0);

    // Swipes to the companions page after the third slot, then the first
    // general's tab back to the first page.
    for (int i = 0; i < 3; ++i) {
        Touch::drag(CCPoint(500, 300), {CCPoint(400, 300), CCPoint(300, 300)});
        ASSERT_TRUE(glided(team));
    }
    EXPECT_EQ(team->getflag(), TeamStaticLayer::kCompanionsPage);
    EXPECT_FLOAT_EQ(team->getScrollView()->getContentOffset().x, -640 * 3) << "the companions page in view";
    EXPECT_EQ(GameInfo::getInstance()->getTeamFlag(), TeamStaticLayer::kCompanionsPage);
    // The tabs show the companions' end; two taps on the left arrow bring
    // the third general's tab into view.
    CCMenu* arrows = team->getTitleBar()->getScrollMenu()->getArrowMenu();
    ASSERT_NE(arrows, nullptr);
    CCNode* left = cards_test::findNode<CCMenuItem>(arrows, [&](CCMenuItem* i) { return i->getPositionX() < 0; });
    ASSERT_NE(left, nullptr);
    for (int i = 0; i < 2; ++i) {
        Touch::drag(cards_test::centreOf(left), {});
        frames();
    }
    CShowResult* tabs = team->getTitleBar()->getGrid();
    Touch::drag(tabs->convertToWorldSpace(tabs->getItemPosition(2)), {});
    ASSERT_TRUE(glided(team));
    EXPECT_EQ(team->getflag(), 2);
    EXPECT_FLOAT_EQ(team->getScrollView()->getContentOffset().x, -640 * 2);

    // Another player's lineup from the server, shown in the team info
    // dialog over the team scene: view only, its pages turned apart from
    // the team screen's, the own team's state left alone.
    gameScene::beginRequest()->snToGetTQTPlayerInfo(LineupServer::kRivalIdx);
    velkor::BattleCardInfo& rival = GameInfo::getInstance()->getOtherPlayerBattleCardInfo();
    ASSERT_TRUE(framesUntil([&] { return rival.getBattleComposeSize() == 2; }));
    gameScene::getCurrentScene()->showTeamInfoDlg(rival);
    frames();
    auto* dialog = onScene<CTeamInfoDlg>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getTeam(), nullptr);
    EXPECT_EQ(dialog->getPositionX(), 0);
    EXPECT_EQ(dialog->getPositionY(), -70);
    EXPECT_EQ(dialog->getTeam()->getPages().size(), 2u);
    Touch::drag(CCPoint(500, 300), {CCPoint(400, 300), CCPoint(300, 300)});
    ASSERT_TRUE(glided(dialog->getTeam()));
    EXPECT_EQ(dialog->getTeam()->getflag(), 1) << "the dialog's pages take the swipe";
    EXPECT_EQ(team->getflag(), 2) << "the team screen under the dialog does not";
    EXPECT_EQ(GameInfo::getInstance()->getTeamFlag(), 2);
    tapItem(dialog, kAnyTag);
    frames(3);
    EXPECT_EQ(onScene<CTeamInfoDlg>(), nullptr);
    EXPECT_EQ(runningId(), kSceneTeam) << "the close button is the dialog's, whatever lies under it";
}

}  // namespace
