// Event dungeon replies: battle results (10148 unasked, 10174) and the
// attempts left (10149, older, and 10173); and the hero dungeon replies:
// the running dungeons (10222), the open counts (10224), opening a dungeon
// (10229) and battle results (10223 unasked, 10230).
//
// Hero chain from the chapter screen's hero tab: 10046 -> 10224 (marks
// follow-up scene 1100) -> 10222 (consumes it, shows the tab). The hero
// dungeon screens mark 4900 and ask 10222 themselves.

#include <algorithm>
#include <vector>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "data/TextField.h"
#include "data/ToLua.h"
#include "data/bindings/actionwarlevelInfo.h"
#include "data/bindings/warAllChapterInfo.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using velkor::CheckedReader;
using velkor::ScreenLinks;
using velkor::tellScene;

namespace {

// Values of getDegreeOfDifficulty that onGetActiveBattleTimesNew routes on; any other value opens
// the battle scene.
constexpr int kDifficultyHero = 2;
constexpr int kDifficultyEvent = 3;
constexpr int kEventDungeonRows = 20;  // rows of the script's event dungeon table
constexpr int kChapterSections = 20;   // sections of one chapter in the chapter table

int runningSceneId() {
    gameScene* scene = gameScene::getCurrentScene();
    // 0 when no scene is running.
    return scene ? scene->getSceneId() : 0;
}

// The chapter scene's preparation layer shows a tab; the scene is opened
// first when it is not the running one.
void showOnChapterScene(void (ScreenLinks::*tab)()) {
    if (runningSceneId() != kSceneBattle) ScreenLinks::get().openChapterScene();
    (ScreenLinks::get().*tab)();
}

void reloadMainLayer() { ScreenLinks::get().reLoadPlayerInfo(); }

// Copies GongHuiTempInfo, changes only its follow-up slot and writes the whole record back.
void setFollowUpScene(int scene) {
    GameInfo* info = GameInfo::getInstance();
    GongHuiTempInfo copy = info->getGongHuiTempInfo();
    copy.values[GongHuiTempInfo::kFollowUpScene] = scene;
    info->setGongHuiTempInfo(copy);
}

// A dungeon is running while it has HP left and overtime is negative: HP 500 with overtime -1
// runs, HP 0 does not.
bool running(const HERO_FUBEN_INFO& d) { return d.lessTotalHP > 0 && d.overtime < 0; }

// The hero dungeon battle results 10223 and 10230 share one layout.
void readHeroBattle(CheckedReader& r) {
    int16_t ret, quality;
    int32_t gold, exp, silver, stamina, deltatime;
    if (!(r.i16("ret", ret) && r.i32("gold", gold) && r.i32("exp", exp) && r.i32("sliver", silver) &&
          r.i32("stamina", stamina) && r.i32("pvedeltatime", deltatime) && r.i16("completeQuality", quality)))
        return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    BATTLE_RESULT result;
    // Gains are computed against the stored values before those are replaced; stamina is narrowed
    // to 16 bits.
    result.exp = exp - p.exp;
    result.silver = silver - p.silver;
    result.completeQuality = quality;
    info->setBattleRet(result);
    p.stamina = static_cast<int16_t>(stamina);
    p.silver = silver;
    p.exp = exp;
    p.gold = gold;
    p.deltatime = deltatime;
    tellScene(&gameScene::goToFight);
}

}  // namespace

// The level is read and not applied.
void msgQueue::onGetActiveBattleResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    BATTLE_RESULT result;
    int16_t goodsnum, quality;
    velkor::PlayerProgress now;
    // Silver arrives as sellsilver in this reply; the lost goods are appended in wire order.
    if (!(velkor::readLevelProgress(r, now, "sellsilver") && r.i16("lostgoodsnum", goodsnum))) return;
    for (int i = 0; i < goodsnum; ++i) {
        velkor::BATTLE_LOST goods;
        if (!velkor::readGoods(r, goods)) return;
        result.lost.push_back(goods);
    }
    if (!r.i16("completeQuality", quality)) return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    // Gains are taken against the stored player before gold, silver and exp are replaced; stamina
    // is not touched here.
    result.exp = now.exp - p.exp;
    result.silver = now.silver - p.silver;
    result.completeQuality = quality;
    info->setBattleRet(result);
    p.silver = now.silver;
    p.exp = now.exp;
    p.gold = now.gold;
    LOGD("Battle::Fuben Back");
    tellScene(&gameScene::goToFight);
}

void msgQueue::onGetActiveBattleTimes(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    // Cleared before reading, so a short frame leaves no event dungeon listed.
    info->clearActiveFubenInfo();
    CheckedReader r(in);
    int16_t times, limit;
    if (!(r.i16("times", times) && r.i16("timeslimt", limit))) return;
    ACTIVE_FUBEN_INFO dungeon;
    // Attempts left are the limit minus those used, never below 0: limit 3 with 5 used gives 0.
    dungeon.times = std::max(limit - times, 0);
    info->addActiveFubenInfo(dungeon);
    if (runningSceneId() != kSceneBattle) ScreenLinks::get().openChapterScene();
    reloadMainLayer();
    ScreenLinks::get().showActiveFuben();
}

// The dungeons come from the script's table; the reply only says how many
// attempts each has used today.
void msgQueue::onGetActiveBattleTimesNew(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    info->clearActiveFubenInfo();
    CheckedReader r(in);
    int16_t rows;
    if (!r.i16("rowTimes", rows)) return;
    // Every table entry is reset before the script is asked to refill it and report in found how
    // many rows it filled.
    for (actionwarlevelInfo& entry : g_actionfubeninfo) entry.init();
    int found = 0;
    // A script failure returns with the dungeon list empty.
    if (CToLua::getInstance()->callLuaFunc("actionwarlevelnewbll.lua", 1, &found, "getactionfubeninfo", "%d", 1) ==
        -1)
        return;
    // found is bounded by the table's 20 rows before any entry is read.
    const int n = velkor::boundedCount(found, kEventDungeonRows, "getactionfubeninfo");
    for (int i = 0; i < n; ++i) {
        const actionwarlevelInfo& entry = g_actionfubeninfo[i];
        ACTIVE_FUBEN_INFO dungeon;
        // Each dungeon starts with its full daily allowance; reply rows then lower it.
        dungeon.times = entry.m_maxnumeveryday;
        dungeon.tid = entry.m_tid;
        dungeon.levelLimit = entry.m_levellimit;
        dungeon.orderIndex = entry.m_orderIndex;
        velkor::copyText(dungeon.name, entry.m_name.c_str(), "m_name");
        velkor::copyText(dungeon.logo, entry.m_logoImage.c_str(), "m_logoImage");
        info->addActiveFubenInfo(dungeon);
    }
    int usedUp = 0;
    // Each reply row is matched by tid against the table; left is the daily max minus times used,
    // so max 3 with 3 used gives 0 and counts as used up. A tid not in the table is read and
    // ignored.
    for (int i = 0; i < rows; ++i) {
        int32_t tid, times;
        if (!(r.i32("tid", tid) && r.i32("times", times))) return;
        for (int k = 0; k < n; ++k) {
            if (g_actionfubeninfo[k].m_tid != tid) continue;
            const int left = g_actionfubeninfo[k].m_maxnumeveryday - times;
            info->setActiveFubenTimesByIndex(static_cast<unsigned>(k), left);
            if (left == 0) ++usedUp;
            break;
        }
    }
    // The red dot is hidden only when the used-up count equals the number of table dungeons.
    if (usedUp == n) info->setHongDianView(false);
    reloadMainLayer();
    switch (info->getDegreeOfDifficulty()) {
        case kDifficultyHero:
            // Hero difficulty marks the follow-up scene and asks for the highest level before
            // anything is shown.
            setFollowUpScene(kSceneBattle);
            gameScene::beginRequest()->snToGetMaxGameLevelTid(1);
            break;
        case kDifficultyEvent:
            showOnChapterScene(&ScreenLinks::showActiveFuben);
            break;
        default:
            tellScene(&gameScene::goToBattleScene, false);
            break;
    }
}

// Only running dungeons are kept; the follow-up scene decides whether the
// other players' ones are kept too and which view opens.
void msgQueue::onGetHeroFuBenStatus(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    // Cleared before reading; rows are buffered and go to the store only after the whole frame has
    // been read.
    info->clearHeroFubenInfo();
    CheckedReader r(in);
    int32_t level, lastFight;
    int16_t rownum;
    if (!(r.i32("funbenlevel", level) && r.i32("lastFightTime", lastFight) && r.i16("rownum", rownum))) return;
    std::vector<HERO_FUBEN_INFO> rows;
    for (int i = 0; i < rownum; ++i) {
        HERO_FUBEN_INFO d;
        char nick[41];
        if (!(r.i32("fubenGId", d.fubenGId) && r.i32("openidx", d.openidx) && r.i32("fubenTid", d.fubenTid) &&
              r.i32("opentime", d.opentime) && r.i32("lessTotalHP", d.lessTotalHP) && r.i32("overtime", d.overtime)))
            return;
        r.setFailure(CheckedReader::Failure::LogOnly);
        if (!r.text("nick", nick)) return;
        r.setFailure(CheckedReader::Failure::Report);
        velkor::storeText(d.nick, nick, "nick");
        if (!(r.i32("exp4hero", d.exp4hero) && r.i32("hurttimes", d.hurttimes))) return;
        rows.push_back(d);
    }
    ZONG_HERO_FUBEN_INFO& stored = info->getZongHeroFubenInfo();
    stored.funbenlevel = level;
    stored.lastFightTime = lastFight;
    // setHeroFuBenHight is reset to 0 unless the fighting scene is running.
    if (runningSceneId() != kSceneFighting) info->setHeroFuBenHight(0);

    const int self = info->getPlayerInfo().idx;
    auto keep = [&](bool own) {
        for (const HERO_FUBEN_INFO& d : rows)
            if (running(d) && (d.openidx == self) == own) stored.dungeons.push_back(d);
    };
    const int followUp = info->getGongHuiTempInfo().values[GongHuiTempInfo::kFollowUpScene];
    // The player's own running dungeons go in first; other players' follow only when the follow-up
    // is not kSceneBattle.
    keep(true);
    // kSceneBattle clears the mark and shows the list with the player's own dungeons only.
    if (followUp == kSceneBattle) {
        setFollowUpScene(0);
        showOnChapterScene(&ScreenLinks::showHeroFuBenList);
        return;
    }
    keep(false);
    // kSceneDifficultyFuBen clears the mark and opens that scene; any other mark keeps both sets
    // and opens no view.
    if (followUp == kSceneDifficultyFuBen) {
        setFollowUpScene(0);
        tellScene(&gameScene::goToDifficultyFuBenScene, true);
    }
}

void msgQueue::onGetHeroFuBenWarInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    readHeroBattle(r);
}

void msgQueue::onGetHeroFuBenWarBattle(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    readHeroBattle(r);
}

// Counts are appended, never replaced: the screens use a template's first entry.
void msgQueue::onGetHeroFuBenOpenInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    for (int i = 0; i < rownum; ++i) {
        HERO_FUBEN_OTHER_INFO row;
        // Each row is appended as read; a short frame keeps the rows before it but sends no status
        // request.
        if (!(r.i32("tid", row.tid) && r.i32("count", row.count))) return;
        info->addHeroFuBenOtherInfo(row);
    }
    // The follow-up mark tells onGetHeroFuBenStatus to clear it and show the hero tab.
    setFollowUpScene(kSceneBattle);
    gameScene::beginRequest()->snToGetHeroFuBenStatus();
}

// The list then holds the opened dungeon alone. Its template comes from the
// section the hero dungeon screen chose; a choice outside the chapter table
// stores no dungeon.
void msgQueue::onGetOpenHeroFuBenWar(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    // Cleared before reading, so after a short frame the list is empty.
    info->clearHeroFubenInfo();
    CheckedReader r(in);
    int32_t ret, dungeonId, stamina, deltatime;
    if (!(r.i32("ret", ret) && r.i32("newyxId", dungeonId) && r.i32("stamina", stamina) &&
          r.i32("pvedeltatime", deltatime)))
        return;
    const int index = info->getHeroFuBenIndex();
    playerBaseInfo& p = info->getPlayerInfo();
    // Stamina and its cool-down are stored whether or not the index is in range.
    p.stamina = static_cast<int16_t>(stamina);
    p.deltatime = deltatime;
    if (velkor::indexInRange(index, 0, kChapterSections, "hero dungeon index")) {
        HERO_FUBEN_INFO opened;
        opened.fubenGId = dungeonId;
        opened.openidx = p.idx;
        // The template is the chosen section's hard_tid in the first chapter of the first table
        // entry.
        opened.fubenTid = g_WarAllChapterInfo[0].WarChapterInfo[0].sectioninfo[index].hard_tid;
        info->getZongHeroFubenInfo().dungeons.push_back(opened);
        auto& counts = info->getHeroFuBenOtherInfoList();
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const HERO_FUBEN_OTHER_INFO& c) { return c.tid == opened.fubenTid; });
        // Only the first count entry with that template is lowered, and never below 0.
        if (it != counts.end()) it->count = std::max(it->count - 1, 0);
    }
    // The list and the success message show even when no dungeon was stored.
    ScreenLinks::get().showHeroFuBenList();
    ScreenLinks::get().showMessageBox("开启英雄副本成功！");
}
