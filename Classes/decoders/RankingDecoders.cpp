// Share, prestige goods and ranking replies: 10125, 10126, 10127, 10171 and
// the ranking page and state (10129, 10128, 10154).

#include "data/GameInfo.h"
#include "decoders/CheckedReader.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/session.h"

using velkor::CheckedReader;
using velkor::askScene;
using velkor::tellScene;

namespace {

// Every ranking page goes to the list the ranking scene shows.
constexpr int kRankListShown = 1;

// The ranking scene opens on the rank and list sizes.
void showRanking(int myrank, int totalnum, const int* nowNum) {
    // Each step goes through tellScene, so with no running scene the whole call does nothing. The
    // scene is opened first and only then given its rank values.
    tellScene(&gameScene::goToRankScene, true);
    tellScene(&gameScene::setMyRank, myrank);
    tellScene(&gameScene::setRankTotalNum, totalnum);
    // onGetPlayerRankStatusInfo passes null, since its reply carries no list size;
    // onGetRankListInfo passes the count it read.
    if (nowNum) tellScene(&gameScene::setRankListNowNum, *nowNum);
    tellScene(&gameScene::onGiftReceived);
}

}  // namespace

void msgQueue::onGetThirdPartyShareSuccess(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    // A read failure and any nonzero ret both end here, without the message box.
    if (!r.i16("ret", ret) || ret != 0) return;
    velkor::ScreenLinks::get().showMessageBox("分享成功");
}

void msgQueue::onGetPretigeGoodsInTongqueTai(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    // The stored counts are cleared before any row is read, so a reply that fails partway keeps
    // only the rows read so far, and onGetPretigeGoods is not called.
    info->cleartoolnumInfo();
    // A zero or negative rownum runs no rows but still clears the counts and tells the scene.
    for (int i = 0; i < rownum; ++i) {
        int32_t tid, today, total;
        if (!(r.i32("tid", tid) && r.i32("timesotoday", today) && r.i32("totalnum", total))) return;
        DuiHuanOnlineInfo counts;
        counts.total = total;
        counts.today = today;
        info->settoolnumInfo(tid, counts);
    }
    tellScene(&gameScene::onGetPretigeGoods);
}

// The counts are asked for again whatever ret says.
void msgQueue::onGetPtetigeGoodsExchangeInTongquetai(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    int32_t prestige;
    if (!(r.i16("ret", ret) && r.i32("prestige", prestige))) return;
    // The request goes out before prestige is stored, and it goes out for a nonzero ret too.
    gameScene::beginRequest()->snToGetPrestigeGoodsInTongQueTai();
    GameInfo::getInstance()->getPlayerInfo().prestige = prestige;
}

void msgQueue::onGetTongQueTaiCDInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t cdtime, lastsecond, needgold;
    // All three fields must read, but only lastsecond is kept.
    if (!(r.i32("cdtime", cdtime) && r.i32("lastsecond", lastsecond) && r.i32("needgold", needgold))) return;
    GameInfo::getInstance()->setTQTCDLastSecond(lastsecond);
    gameScene::beginRequest()->snToGetRankNearPlayerInfo();
}

// The ranking state is asked for before the page is read, so the page is
// stored by the time its answer opens the ranking scene. Earlier pages stay.
void msgQueue::onGetAllPlayerRankBaseInfo(ac::BinaryReadStream& in) {
    int kind = askScene(&gameScene::getRankKind, 0);
    // A kind of 0 becomes list 1. That includes the 0 askScene answers when no scene is running.
    if (kind == 0) kind = 1;
    // This request is sent before the page is parsed, so it goes out even when the page then fails
    // to read.
    gameScene::beginRequest()->snToGetRankListInfo(static_cast<short>(kind));

    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    // The count is set from rownum before any row is read, on the shown list, and stored rows are
    // added to it.
    info->setRankInfoCount(rownum, kRankListShown);
    for (int i = 0; i < rownum; ++i) {
        int32_t rank;
        int16_t tid, star;
        char nick[41];
        velkor::_UserInfo row;
        // The nine fields must all read, in this order, or the rest of the page is dropped. The
        // rows stored before that one stay.
        if (!(r.i32("rank", rank) && r.i32("idx", row.idx) && r.text("nickName", nick) && r.i16("tid", tid) &&
              r.i16("star", star) && r.i16("glevel", row.glevel) && r.i16("vipLevel", row.vipLevel) &&
              r.i32("combat", row.combat) && r.i32("totalnum", row.totalnum)))
            return;
        velkor::storeText(row.nickName, nick, "nickName");
        row.tid = tid;
        row.star = star;
        info->addRankInfo(rank, row, kRankListShown);
    }
}

void msgQueue::onGetPlayerRankStatusInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t myrank, totalnum;
    if (!(r.i32("myrank", myrank) && r.i32("totalnum", totalnum))) return;
    showRanking(myrank, totalnum, nullptr);
}

void msgQueue::onGetRankListInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t myrank, totalnum, nowNum;
    if (!(r.i32("myrank", myrank) && r.i32("totalnum", totalnum) && r.i32("playerRankListNowNum", nowNum))) return;
    showRanking(myrank, totalnum, &nowNum);
}
