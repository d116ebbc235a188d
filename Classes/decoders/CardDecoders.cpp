// Card pages, single cards and card draws: 10004, 10006, 10007, 10009,
// 10013, 10015, 10016, 10017; and the pages whose rows carry the lock flag:
// 10160, 10161, 10162.
//
// A page empties the new-card gid list first, so afterwards it holds the
// gids of the page's stored cards in wire order; the card screens ask for
// the details of exactly those cards.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ctime>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/CardRows.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"

using velkor::CardRow;
using velkor::CheckedReader;
using velkor::secondsFromNow;
using velkor::GeneralRow;
using velkor::tellScene;

namespace {

GeneralCardClint generalCard(const GeneralRow& row) {
    const CardRow& c = row.card;
    GeneralCardClint card = velkor::completedGeneral(c.tid, c.star, c.level, row.degree);
    c.applyTo(card);
    card.degree = row.degree;
    card.weapon = row.weapon;
    card.armor = row.armor;
    card.mount = row.mount;
    return card;
}

EquipCardClient equipCard(const CardRow& row) {
    velkor::EquipCardEx card = velkor::completedEquip(row.tid, row.star, row.level);
    row.applyTo(card);
    return card;
}

bool readEquipRow(CheckedReader& r, CardRow& row, const velkor::CardRowNames& names) {
    int16_t equiptype;
    return velkor::readCardRow(r, row, names) && r.i16("equiptype", equiptype);
}

bool readFormationRow(CheckedReader& r, CardRow& row) {
    return r.i32("gid", row.gid) && r.i32("idx", row.owner) && r.i16("idx_template", row.tid) &&
           r.i16("star", row.star) && r.i16("level", row.level) && r.i32("exp", row.exp);
}

// A page: "size1", then its rows, each stored as it is read.
template <typename Row, typename Read, typename Store>
void decodePage(ac::BinaryReadStream& in, Read read, Store store, void (gameScene::*done)()) {
    CheckedReader r(in);
    int16_t size1;
    if (!r.i16("size1", size1)) return;
    GameInfo::getInstance()->clearNewCardGid();
    for (int i = 0; i < size1; ++i) {
        Row row;
        if (!read(r, row)) return;
        store(row);
    }
    tellScene(done);
}

// A page row followed by its "isLock" (1: locked).
template <typename Row>
struct Locked {
    Row row;
    int16_t isLock = 0;
};

template <typename Row, typename Read>
auto lockedRow(Read read) {
    return [read](CheckedReader& r, Locked<Row>& locked) { return read(r, locked.row) && r.i16("isLock", locked.isLock); };
}

// Locked cards are not offered for smelting: while the smelting scene runs,
// a locked card of a page stays out of the stores.

bool keptFromSmelting(int16_t isLock) {
    const gameScene* scene = gameScene::getCurrentScene();
    return isLock == 1 && scene && scene->getSceneId() == kSceneSmelting;
}

bool readGeneralPageRow(CheckedReader& r, GeneralRow& row) {
    return velkor::readGeneralRow(r, row, velkor::kPageCardNames);
}

bool readEquipPageRow(CheckedReader& r, CardRow& row) { return readEquipRow(r, row, velkor::kPageCardNames); }

}  // namespace

// Passes through: nothing of it is kept.
void msgQueue::onGetGeneralByGid(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GeneralRow row;
    velkor::readGeneralRow(r, row, velkor::kSingleCardNames);
}

// A general standing in the lineup is not stored from a page.
void msgQueue::getGeneralPrePagePKG(ac::BinaryReadStream& in) {
    decodePage<GeneralRow>(
        in, readGeneralPageRow,
        [](const GeneralRow& row) {
            GameInfo* info = GameInfo::getInstance();
            if (info->findBattleCardByGid(row.card.gid) == -1) info->addGeneralCard(generalCard(row));
        },
        &gameScene::onGetGeneralPrePage);
}

void msgQueue::getQuipmentByGidPKG(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    CardRow row;
    if (!readEquipRow(r, row, velkor::kSingleCardNames)) return;
    GameInfo::getInstance()->addEquipCard(equipCard(row));
    tellScene(&gameScene::onGetQuipmentByGid);
}

void msgQueue::onGetEquipmentPrepagePKG(ac::BinaryReadStream& in) {
    decodePage<CardRow>(
        in, readEquipPageRow, [](const CardRow& row) { GameInfo::getInstance()->addEquipCard(equipCard(row)); },
        &gameScene::onGetEquipmentPrepage);
}

// Six 32-bit values, every one logged as "gid" when it is missing.
void msgQueue::onGetFormationByGid(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t v[6];
    for (int32_t& value : v)
        if (!r.i32("gid", value)) return;
    CardRow row;
    row.gid = v[0];
    row.owner = v[1];
    row.tid = static_cast<int16_t>(v[2]);
    row.star = static_cast<int16_t>(v[3]);
    row.level = static_cast<int16_t>(v[4]);
    row.exp = v[5];
    velkor::FormationCardEx card = velkor::formationCard(row);
    GameInfo::getInstance()->setCurrentFormationCard(card);
    tellScene(&gameScene::onGetFormationByGid, card.pos + 1);
}

// The formation in use is not stored from a page.
void msgQueue::onGetFormationPrePage(ac::BinaryReadStream& in) {
    decodePage<CardRow>(
        in, readFormationRow,
        [](const CardRow& row) {
            GameInfo* info = GameInfo::getInstance();
            if (row.gid != info->getCurrentFormationCard().gid) info->addFormationCard(velkor::formationCard(row));
        },
        &gameScene::onGetFormationPrePage);
}

// Cool-downs arrive as seconds from now and are kept as end times.
void msgQueue::onGetDrawCardRemainingCDTime(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t time1, time2, time3;
    if (!(r.i32("time1", time1) && r.i32("time2", time2) && r.i32("time3", time3))) return;
    GameInfo::getInstance()->setDrawCardTime(secondsFromNow(time1), secondsFromNow(time2), secondsFromNow(time3));
    tellScene(&gameScene::onGetDrawCardRemainingCDTime);
}

// The drawn generals are keyed by their row index, not by a server id; the
// two draw counts only log when they are missing.
void msgQueue::toDrawGeneralCardPKG(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    info->clearDrawCardResult();
    CheckedReader r(in);
    int32_t gold, totalDraw;
    int16_t lastDraw, drawTimes;
    if (!r.i32("gold", gold)) return;
    r.setFailure(CheckedReader::Failure::LogOnly);
    if (!(r.i32("rechargeflag", totalDraw) && r.i16("rechargeflag", lastDraw))) return;
    r.setFailure(CheckedReader::Failure::Report);
    if (!r.i16("drawTimes", drawTimes)) return;
    for (int i = 0; i < drawTimes; ++i) {
        int16_t tid, star, level;
        if (!(r.i16("tid", tid) && r.i16("star", star) && r.i16("level", level))) return;
        velkor::GeneralCardEx card = velkor::completedGeneral(tid, star, level, 0);
        card.gid = i;
        card.tid = tid;
        card.star = star;
        card.level = level;
        card.exp = 0;
        card.weapon = card.armor = card.mount = IDX_GROUP{};
        info->addDrawCardResult(card);
    }
    playerBaseInfo& p = info->getPlayerInfo();
    p.gold = gold;
    p.totalDraw = totalDraw;
    p.lastTimesOfRed = info->calcLastTimesOfRed(totalDraw);
    p.lastdrawtimes = lastDraw;
    p.lastTimesOfGold = info->calcLastTimesOfGold(lastDraw);
    tellScene(&gameScene::onDrawGeneralCard);
}

// Lineup generals and companions stay out of the page.
void msgQueue::onGetGeneraPrepageAndLock(ac::BinaryReadStream& in) {
    decodePage<Locked<GeneralRow>>(
        in, lockedRow<GeneralRow>(readGeneralPageRow),
        [](const Locked<GeneralRow>& locked) {
            GameInfo* info = GameInfo::getInstance();
            const int gid = locked.row.card.gid;
            if (info->findBattleCardByGid(gid) != -1 || info->findLittleFriendByGid(gid) != -1) return;
            if (keptFromSmelting(locked.isLock)) return;
            GeneralCardClint card = generalCard(locked.row);
            card.isLock = locked.isLock;
            info->addGeneralCard(card);
        },
        &gameScene::onGetGeneralPrePage);
}

// Equipment a lineup general wears stays out of the page.
void msgQueue::onGetEquipmentPrepageAndLock(ac::BinaryReadStream& in) {
    decodePage<Locked<CardRow>>(
        in, lockedRow<CardRow>(readEquipPageRow),
        [](const Locked<CardRow>& locked) {
            GameInfo* info = GameInfo::getInstance();
            if (info->findBattleCardByEquipGid(locked.row.gid) != -1 || keptFromSmelting(locked.isLock)) return;
            EquipCardClient card = equipCard(locked.row);
            card.isLock = locked.isLock;
            info->addEquipCard(card);
        },
        &gameScene::onGetEquipmentPrepage);
}

// The formation in use stays out of the page.
void msgQueue::onGetFormationPrepageAndLock(ac::BinaryReadStream& in) {
    decodePage<Locked<CardRow>>(
        in, lockedRow<CardRow>(readFormationRow),
        [](const Locked<CardRow>& locked) {
            GameInfo* info = GameInfo::getInstance();
            if (locked.row.gid == info->getCurrentFormationCard().gid || keptFromSmelting(locked.isLock)) return;
            FormationCardClient card = velkor::formationCard(locked.row);
            card.isLock = locked.isLock;
            info->addFormationCard(card);
        },
        &gameScene::onGetFormationPrePage);
}
