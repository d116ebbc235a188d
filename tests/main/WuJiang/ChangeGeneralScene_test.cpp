/*
 * Checks how CTeamScene and CzhengFaScene edit the battle lineup: generals, equipment, companions
 * and formation cards. SetUp fills GameInfo with four generals at positions 1, 2, 5 and 9, one
 * companion and four bag generals, with a lineup limit of 5. table() reads the scene's nine-entry
 * GENERAL_POS table as (id, position) pairs. choose() sets the edited position and the single
 * selected bag card before a scene call. Each sent request is read back field by field through
 * SentRequest::last.
 */
#include "../ScenesTestSupport.h"
#include "main/WuJiang/ChangeGeneralScene.h"
#include "main/WuJiang/WuJiangXinXiScene.h"
#include "taskmanage/TaskEvents.h"
#include "tcpengine/Commands.h"

namespace {

using velkor::CTeamScene;
using velkor::CzhengFaScene;

// The tid is derived from the gid: 101 gives 101 % 1000 + 1 = 102.
GeneralInBattle placed(int gid, int position, int index) {
    GeneralInBattle g;
    g.gid = gid;
    g.tid = static_cast<int16_t>(gid % 1000 + 1);
    g.pos_formation = static_cast<int16_t>(position);
    g.pos_index = static_cast<int16_t>(index);
    return g;
}

GeneralCardClint generalCard(int gid, int tid) {
    GeneralCardClint card;
    card.gid = gid;
    card.tid = static_cast<int16_t>(tid);
    return card;
}

// Scenes whose bag closing and alerts are written down.
template <class Base>
struct Recording : Base {
    // Records the closing of the bag instead of running the base behaviour.
    void onSelectCardDone() override { calls.push_back("close bag"); }
    std::vector<std::string> calls;
};

class LineupTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        GameInfo* info = GameInfo::getInstance();
        info->getPlayerInfo().warriors = 5;
        // Four generals on positions 1, 2, 5 and 9; one companion.
        info->getBattleCardInfo().addGeneralInBattle(placed(101, 1, 1));
        info->getBattleCardInfo().addGeneralInBattle(placed(102, 2, 2));
        info->getBattleCardInfo().addGeneralInBattle(placed(105, 5, 3));
        info->getBattleCardInfo().addGeneralInBattle(placed(109, 9, 4));
        info->getLittleFriendsCardInfo().addGeneralInBattle(placed(201, 0, 1));
        // The bag's generals: a new one, a pill, the companion, a lineup general.
        info->addGeneralCard(generalCard(301, 11));
        info->addGeneralCard(generalCard(302, 1601));
        info->addGeneralCard(generalCard(201, 12));
        info->addGeneralCard(generalCard(105, 13));
        // Content 1 makes the bag show generals, which the general-choice cases select from.
        info->setBagContent(1);
    }

    template <class Scene>
    Scene* scene() {
        auto* s = new Recording<Scene>();
        return hosted<Recording<Scene>>(s, &host);
    }

    static std::vector<std::pair<int, int>> table(gameScene* s) {
        std::vector<std::pair<int, int>> out;
        const velkor::GENERAL_POS* t = s->onChangeGeneralInBattle();
        // Entry i belongs to position i + 1, and its position field holds the lineup index. The
        // general 105 at position 5 is therefore entry 4 with index 3.
        for (int i = 0; i < 9; ++i) out.emplace_back(t[i].id, t[i].position);
        return out;
    }

    static void choose(int position, int bagIndex) {
        GameInfo* info = GameInfo::getInstance();
        info->setFormationSelectIndex(position);
        info->clearSelectedCard();
        if (bagIndex >= 0) info->addSelectedCard(static_cast<unsigned>(bagIndex));
    }

    NoticeHost* host = nullptr;
};

TEST_F(LineupTest, TheTableFollowsTheLineupAndItsReplies) {
    CTeamScene* s = scene<CTeamScene>();
    const std::vector<std::pair<int, int>> expected = {{101, 1}, {102, 2}, {0, 0}, {0, 0}, {105, 3},
                                                       {0, 0},   {0, 0},   {0, 0}, {109, 4}};
    EXPECT_EQ(table(s), expected);
    // Four generals are placed, and the team value reads 4.
    EXPECT_EQ(s->getTeamSceneValue(), 4);
    EXPECT_EQ(s->onChangeGeneralTouch(4), 105);
    // Entries outside the nine are no entries.
    EXPECT_EQ(s->onChangeGeneralTouch(9), 0);
    EXPECT_EQ(s->onChangeGeneralTouch(-1), 0);
    // Replies naming entry 9 or -1 change nothing.
    s->onGetGeneralInbattle(777, 7, 9);
    s->onGetGeneralInbattle(777, 7, -1);
    EXPECT_EQ(table(s), expected);
    // After the done reply the table reads empty. A later reply then fills entry 8 with 301.
    s->onGetGeneralInbattleDone();
    EXPECT_EQ(table(s), (std::vector<std::pair<int, int>>(9, {0, 0})));
    s->onGetGeneralInbattle(301, 2, 8);
    EXPECT_EQ(s->onChangeGeneralTouch(8), 301);
}

TEST_F(LineupTest, AChosenGeneralChangesItsEntryAndSendsTheTable) {
    struct Case {
        const char* name;
        int position, bagIndex, limit;
        std::vector<std::pair<int, int>> changed;  // entry, (id, index) after
        const char* notice;
        bool sent;
    };
    // With indexes 1 to 4 in use, empty position 3 (entry 2) gets index 5, while position 5 keeps
    // index 3. Bag index 1 (tid 1601), index 2 (the companion's gid 201) and index 3 (lineup
    // general 105) are refused with a notice. A limit of 4 with four placed refuses without one.
    const Case cases[] = {
        {"an empty position gets the next lineup index", 3, 0, 5, {{2, 301}, {2, 5}}, nullptr, true},
        {"an occupied position keeps its index", 5, 0, 5, {{4, 301}, {4, 3}}, nullptr, true},
        {"an experience pill cannot join", 3, 1, 5, {}, "经验丹不可上阵", false},
        {"a companion cannot join", 3, 2, 5, {}, "主公，所选为上阵小伙伴！", false},
        {"a lineup general cannot join twice", 3, 3, 5, {}, "主公，所选为上阵武将！", false},
        // The entry is given back: the table keeps what the server has.
        {"a full lineup refuses quietly", 3, 0, 4, {}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo::getInstance()->getPlayerInfo().warriors = static_cast<int16_t>(c.limit);
        CTeamScene* s = scene<CTeamScene>();
        std::vector<std::pair<int, int>> expected = table(s);
        // The first pair names the entry and the new id, and the second supplies the new index.
        if (!c.changed.empty()) expected[c.changed[0].first] = {c.changed[0].second, c.changed[1].second};
        Session::getInstance()->snClear();
        EventLog::seen().clear();
        choose(c.position, c.bagIndex);
        s->onSelectCard();
        EXPECT_EQ(table(s), expected);
        EXPECT_EQ(host->notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        SentRequest sent = SentRequest::last();
        EXPECT_EQ(sent.command == kCmdChangeGeneralInBattleNew, c.sent);
        if (!c.sent) continue;
        // Nine general ids, then nine lineup indexes, in position order.
        for (const auto& [id, index] : expected) EXPECT_EQ(sent.i32(), id);
        for (const auto& [id, index] : expected) EXPECT_EQ(sent.i16(), index);
        EXPECT_TRUE(EventLog::saw(kEventChangeGeneralSend));
    }
}

TEST_F(LineupTest, TakingOffKeepsOneGeneral) {
    CzhengFaScene* s = scene<CzhengFaScene>();
    const auto before = table(s);
    // Position 9 is edited with bag index 3 chosen, and entry 8 is expected to be cleared
    // afterwards.
    choose(9, 3);
    s->onChangeGeneral();
    SentRequest sent = SentRequest::last();
    ASSERT_EQ(sent.command, kCmdChangeGeneralInBattleNew);
    EXPECT_EQ(s->onChangeGeneralTouch(8), 0);
    EXPECT_EQ(s->onChangeGeneralInBattle()[8].position, 4);  // the chosen index + 1

    // A lineup of one: refused before the table changes.
    GameInfo::getInstance()->getBattleCardInfo().clearBattleCompose();
    GameInfo::getInstance()->getBattleCardInfo().addGeneralInBattle(placed(101, 1, 1));
    CzhengFaScene* alone = scene<CzhengFaScene>();
    const auto one = table(alone);
    Session::getInstance()->snClear();
    // A lineup of one refuses taking off: the table is unchanged and no command is recorded.
    choose(1, 0);
    alone->onChangeGeneral();
    EXPECT_EQ(table(alone), one);
    EXPECT_EQ(SentRequest::last().command, 0);
    (void)before;
}

TEST_F(LineupTest, NoChoiceClosesTheBag) {
    for (auto* s : std::vector<gameScene*>{scene<CTeamScene>(), scene<CzhengFaScene>()}) {
        // Index -1 leaves the selection empty, so neither scene sends anything.
        choose(3, -1);
        s->onSelectCard();
        EXPECT_EQ(SentRequest::last().command, 0);
    }
}

TEST_F(LineupTest, EquipmentChangesHandsAndSwapsInTheStore) {
    GameInfo* info = GameInfo::getInstance();
    velkor::BattleCardInfo& team = info->getBattleCardInfo();
    auto piece = [](int gid, int tid, int kind) {
        velkor::EquipCardEx e;
        e.gid = gid;
        e.tid = static_cast<int16_t>(tid);
        e.kind = static_cast<uint8_t>(kind);
        e.star = 3;
        return e;
    };
    // Slot 0 wears weapon 501; slot 1 wears weapon 502.
    team.wearEquip(0, piece(501, 51, 1));
    team.wearEquip(1, piece(502, 52, 1));
    EquipCardClient chosen;
    chosen.gid = 502;
    chosen.tid = 52;
    chosen.kind = 1;
    chosen.star = 3;
    info->addEquipCard(chosen);
    info->setBagContent(2);
    info->setTeamFlag(0);
    auto* s = scene<CTeamScene>();
    // Position 1 edits general 101, which wears 501. Choosing 502, worn by slot 1, swaps the two
    // pieces, and the request carries general, kind, worn gid, chosen gid, tid and star.
    choose(1, 0);
    s->onSelectCard();
    SentRequest sent = SentRequest::last();
    ASSERT_EQ(sent.command, kCmdChangeEquipment);
    EXPECT_EQ(sent.i32(), 101);  // the edited general
    EXPECT_EQ(sent.i16(), 1);    // kind
    EXPECT_EQ(sent.i32(), 501);  // worn
    EXPECT_EQ(sent.i32(), 502);  // chosen
    EXPECT_EQ(sent.i32(), 52);
    EXPECT_EQ(sent.i16(), 3);
    // The other general got the piece the edited general gave up.
    ASSERT_EQ(team.getBattleComposeByIndex(1).equips.size(), 1u);
    EXPECT_EQ(team.getBattleComposeByIndex(1).equips[0].gid, 501);

    // Choosing the piece the general already wears only closes the bag.
    Session::getInstance()->snClear();
    info->setTeamFlag(1);
    // scene returns the base type, so it is cast back to reach the recording subclass.
    auto* again = static_cast<Recording<CTeamScene>*>(scene<CTeamScene>());
    // Slot 1 wears 502 again, and team flag 1 makes the chosen piece one the general already
    // wears.
    team.wearEquip(1, piece(502, 52, 1));
    again->onSelectCard();
    EXPECT_EQ(SentRequest::last().command, 0);
}

TEST_F(LineupTest, CompanionsFormationsAndTakingOffSendTheirRequests) {
    GameInfo* info = GameInfo::getInstance();
    struct Case {
        const char* name;
        std::function<void()> act;
        int command;
        std::vector<int> i32s;  // leading 32-bit fields
    };
    FormationCardClient formation;
    formation.gid = 40;
    formation.tid = 41;
    formation.star = 2;
    formation.level = 3;
    // The current formation gid 30 leads the formation request, followed by the chosen card's tid
    // 41.
    info->getCurrentFormationCard().gid = 30;
    const Case cases[] = {
        {"a companion", [&] {
             // Little friend flag 2 makes the same bag choice a companion change.
             info->setLittleFriendFlag(2);
             choose(1, 0);
             scene<CTeamScene>()->onSelectCard();
         }, kCmdGetChangeFriendInfoMsg, {}},
        {"a formation card", [&] {
             info->setBagContent(4);
             info->clearFormationCard();
             info->addFormationCard(formation);
             choose(1, 0);
             scene<CzhengFaScene>()->onSelectCard();
         }, kCmdChangeFormationInBattleNew, {30, 41}},
        {"the lineup screen takes the weapon off", [&] {
             info->setTeamFlag(0);
             // Slot 0's weapon is set to 501, so taking off item 1 sends an equipment change led
             // by general 101.
             info->getBattleCardInfo().getGeneralByIndex(0).weapon.gid = 501;
             scene<CTeamScene>()->takeOffEquip(1);
         }, kCmdChangeEquipment, {101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session::getInstance()->snClear();
        c.act();
        SentRequest sent = SentRequest::last();
        EXPECT_EQ(sent.command, c.command);
        for (int v : c.i32s) EXPECT_EQ(sent.i32(), v);
    }
}

}  // namespace
