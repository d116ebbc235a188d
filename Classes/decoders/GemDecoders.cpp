// Gem replies: socket opening, inlaying, removal and combining (10241 to
// 10244), the player's gems (10245), the sockets of one equipment card
// (10246) and an unasked page of equipment with sockets (10247).

#include "data/GameInfo.h"
#include "decoders/CheckedReader.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/session.h"

using velkor::CheckedReader;
using velkor::tellScene;

namespace {

constexpr int kSockets = 7;
constexpr int kBagContentGems = 5;
constexpr int kBagStatusOpen = 1;
constexpr int kSameSceneGems = 4;
constexpr int kBagPageItems = 4;

void requestSockets() { gameScene::beginRequest()->snToGetEquipGemInfo(GameInfo::getInstance()->getOldEquipGid()); }

// The reply's result is not tested; the new silver total is taken as it is.
bool readRetAndSilver(CheckedReader& r) {
    int32_t ret, silver;
    if (!(r.i32("ret", ret) && r.i32("sliver", silver))) return false;
    GameInfo::getInstance()->getPlayerInfo().silver = silver;
    return true;
}

}  // namespace

void msgQueue::onGetEquipOpenHole(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    if (readRetAndSilver(r)) requestSockets();
}

void msgQueue::onGetEquipInsertGem(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret;
    if (r.i32("ret", ret)) requestSockets();
}

void msgQueue::onGetPluckEquipGem(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    if (readRetAndSilver(r)) requestSockets();
}

void msgQueue::onGetHeChengGem(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    if (readRetAndSilver(r)) gameScene::beginRequest()->snToGetGemInfo();
}

// An empty list keeps the gems held before; gems the script does not know are dropped.
void msgQueue::onGetGemInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    if (rownum > 0) info->clearGemInfo();
    for (int i = 0; i < rownum; ++i) {
        velkor::GemInfo gem;
        if (!(r.i32("gemTid", gem.tid) && r.i32("gemNums", gem.count))) return;
        velkor::GemAllInfo known;
        if (info->getgeminfobytid(gem.tid, known) == -1) continue;
        info->addGemInfo(gem);
    }
    info->setBagContent(kBagContentGems);
    info->setBagStatu(kBagStatusOpen);
    info->setSameSceneStatu(kSameSceneGems);
    velkor::ScreenLinks::get().showBagPage(kBagPageItems);
}

void msgQueue::onGetEquipGemInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    velkor::EquipGemInfo read;
    static const char* const kStones[kSockets] = {"stone1", "stone2", "stone3", "stone4",
                                                  "stone5", "stone6", "stone7"};
    if (!(r.i32("gid", read.gid) && r.i16("tid", read.tid) && r.i16("star", read.star) &&
          r.i16("level", read.level) && r.i32("exp", read.exp)))
        return;
    for (int i = 0; i < kSockets; ++i)
        if (!r.i32(kStones[i], read.stone[i])) return;
    if (!(r.i32("stone5color", read.stone5color) && r.i32("stone6color", read.stone6color) &&
          r.i32("stone7color", read.stone7color)))
        return;
    GameInfo::getInstance()->getEquipGemInfo() = read;
    tellScene(&gameScene::goToInlayScene, true);
    Session::getInstance()->snToGetPlayerPower();
}

// Nothing of this page is kept; it is read to its end all the same.
void msgQueue::EquipInfoAndGemInfoByPage(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    for (int i = 0; i < rownum; ++i) {
        // gid, idx, tid, star, level, exp, equiptype, isLock, seven sockets, three colours
        if (!(r.skip("gid", 4) && r.skip("idx", 4) && r.skip("tid", 2) && r.skip("star", 2) &&
              r.skip("level", 2) && r.skip("exp", 4) && r.skip("equiptype", 2) && r.skip("isLock", 2) &&
              r.skip("stone1", 2 * kSockets) && r.skip("stone5color", 2 * 3)))
            return;
    }
}
