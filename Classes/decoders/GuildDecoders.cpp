// Guild replies: the player's own guild (10206, 10248), founding (10200),
// the guild list and search (10201, 10202), applications (10197, 10198,
// 10210), members and appointments (10199, 10203), the ranking (10204),
// edits (10205), buildings (10207), donations (10208, 10209) and the guild
// shop (10215, 10216).
//
// Most actions only acknowledge and ask for what they changed; the values
// kept in GongHuiTempInfo (edit kind, pending position, follow-up scene,
// shop scroll) steer these chains.

#include <cstdio>
#include <cstring>

#include "data/GameInfo.h"
#include "data/GoodsKinds.h"
#include "data/SceneIds.h"
#include "data/TextField.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using velkor::CheckedReader;
using velkor::ScreenLinks;
using velkor::storeText;
using velkor::tellScene;

namespace {

// A guild page holds at most this many rows; a shorter page marks the end of the list.
constexpr int kGuildPageSize = 20;
// The kPendingPosition value meaning the appointment took the player out of the guild.
constexpr int kLeftGuild = -1;
constexpr int kBuildingHall = 1;
constexpr int kHallMemberLimit = 4;  // place of the member limit among the hall's values

// Compared with the kEditKind temp value to decide what an edit reply does next.
enum EditKind { kEditDisband = 1, kEditNotice = 6, kEditDeclaration = 7 };

void notice(const char* text) { ScreenLinks::get().showMessageBox(text); }

// Returns a reference to the stored temp info. setTempValue still works on a copy and writes it
// back through setGongHuiTempInfo, so the setter always runs.
GongHuiTempInfo& temp() { return GameInfo::getInstance()->getGongHuiTempInfo(); }

void setTempValue(GongHuiTempInfo::Value place, int value) {
    GongHuiTempInfo copy = temp();
    copy.values[place] = value;
    GameInfo::getInstance()->setGongHuiTempInfo(copy);
}

// The player belongs to no guild any more.
void leaveGuild() {
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    // The guild name bytes are zeroed, not just the first one.
    std::memset(p.gongHuiNick, 0, sizeof p.gongHuiNick);
    p.gongHuiId = 0;
    p.gongHuiPositionID = 0;
}

void requestGuildListFirstPage() { gameScene::beginRequest()->snToGetGongHuiListByPage(1); }
void requestOwnGuild() { gameScene::beginRequest()->snToGetGongHuiStatusNew(); }

// A text of the wire's width, converted and cut into its field.
template <std::size_t Wire, std::size_t N>
bool readText(CheckedReader& r, const char* name, char (&field)[N]) {
    // raw has one char more than the wire width. For example, readText<256> reads a field 256 wide
    // into a 257-char buffer, and storeText then fits it into the N-char field.
    char raw[Wire + 1];
    if (!r.text(name, raw, Wire)) return false;
    storeText(field, raw, name);
    return true;
}

// Status replies: the own guild, or none (ret 0).
void readGuildStatus(CheckedReader& r, bool withExploit) {
    // withExploit is true only for onGetGongHuiStatusNew, whose reply ends with an extra 32-bit
    // exploit value.
    int16_t ret;
    if (!r.i16("ret", ret)) return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    // A ret of 0 means the player has no guild: their guild fields are cleared and the first page
    // of the guild list is requested.
    if (ret == 0) {
        leaveGuild();
        requestGuildListFirstPage();
        return;
    }
    GongHuiStatusInfo status;
    int32_t guildId, exploit = 0;
    // Every field goes into a local status first. If the reply ends early, neither GameInfo nor
    // the player is changed.
    if (!(readText<256>(r, "gongHuiNick", status.gongHuiNick) && r.i32("daTingLevel", status.daTingLevel) &&
          r.i32("junJiChuLevel", status.junJiChuLevel) && r.i32("shopLevel", status.shopLevel) &&
          r.i32("chuZhengLevel", status.chuZhengLevel) && r.i32("cityLevel", status.cityLevel) &&
          r.i32("LianBingLevel", status.LianBingLevel) && r.i32("GongHuiLevel", status.GongHuiLevel) &&
          r.i32("buildLevel", status.buildLevel) && r.i32("memeberNum", status.memeberNum) &&
          r.i32("GongXian", status.GongXian) && r.i32("positionID", status.positionID) &&
          r.i32("gongHuiID", guildId) && readText<256>(r, "gongHuiGongGao", status.gongHuiGongGao) &&
          (!withExploit || r.i32("exploit", exploit))))
        return;
    info->setGongHuiStatusInfo(status);
    p.gongHuiId = guildId;
    p.gongHuiPositionID = status.positionID;
    if (withExploit) p.exploit = exploit;
    // getBuildingValue fills the hall's values for its level; the member limit is read from slot
    // 4.
    int32_t hall[7] = {};
    info->getBuildingValue(kBuildingHall, status.daTingLevel, hall);
    info->setGongHuiMaxMemberNum(hall[kHallMemberLimit]);
    tellScene(&gameScene::goToConsortiaMainScene, true);
}

bool readGuildRow(CheckedReader& r, GongHuiLieBiaoInfo& row) {
    // The row shape shared by the paged guild list and the guild search.
    return r.i32("societyID", row.id) && r.i32("societyLevel", row.level) &&
           r.i32("societyMemberNum", row.memberNum) && readText<128>(r, "gongHuiNick", row.name) &&
           readText<128>(r, "gongHuiXuanYan", row.declaration) && readText<128>(r, "leadNick", row.leaderNick) &&
           r.i32("leaderVipLevel", row.leaderVip) && r.i32("leaderLevel", row.leaderLevel) &&
           r.i32("societyFightingCapacity", row.combat);
}

}  // namespace

void msgQueue::onGetGongHuiStatus(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    readGuildStatus(r, false);
}

void msgQueue::onGetGongHuiStatusNew(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    readGuildStatus(r, true);
}

// The guild keeps the name the founding screen asked for, whatever ret says.
void msgQueue::onCreateNewGongHui(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret, guildId, gold;
    if (!(r.i32("ret", ret) && r.i32("gongHuiID", guildId) && r.i32("playerGold", gold))) return;
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    // The founder takes position 1. The guild's full status is requested afterwards.
    velkor::copyText(p.gongHuiNick, temp().name, "gongHuiNick");
    p.gongHuiId = guildId;
    p.gongHuiPositionID = 1;
    p.gold = gold;
    requestOwnGuild();
}

void msgQueue::onGetGongHuiApplication(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret;
    // The application list is requested whatever ret is.
    if (r.i32("ret", ret)) gameScene::beginRequest()->snToGetGongHuiApplicationList();
}

void msgQueue::onGetGongHuiApplicationList(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    // The old applications are cleared before the rows are read, so a short reply leaves only the
    // rows read so far.
    info->GongHuiApplicationInfoClear();
    for (int i = 0; i < rownum; ++i) {
        GongHuiApplicationInfo row;
        if (!(r.i32("applicationID", row.idx) && readText<40>(r, "gongHuiNick", row.nick) &&
              r.i32("memberVipLevel", row.vipLevel) && r.i32("memberLevel", row.level) &&
              r.i32("memberFightingCapacity", row.combat) && r.i32("iconTId", row.tid)))
            return;
        info->addGongHuiApplicationInfo(row);
    }
    tellScene(&gameScene::goToConsortiaMemberScene, true);
}

// Page 1 replaces the list, later pages extend it; a short page is the last.
void msgQueue::onGetGongHuiListByPage(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    // The page number is read from GameInfo, not set here; any page but 1 appends to the rows
    // already held.
    if (info->getGongHuiListPage() == 1) info->GongHuiLieBiaoInfoClear();
    for (int i = 0; i < rownum; ++i) {
        GongHuiLieBiaoInfo row;
        if (!readGuildRow(r, row)) return;
        info->addGongHuiLieBiaoInfo(row);
    }
    // A page of 13 rows clears the more-pages flag; a full page of 20 leaves it as it was, since
    // this code never sets it to true.
    if (rownum < kGuildPageSize) info->setGongHuiListFlag(false);
    tellScene(&gameScene::goToJunTuanScene, true);
}

void msgQueue::onGetGongHuiListByKay(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    // A search always replaces the list and leaves the paging flag alone.
    info->GongHuiLieBiaoInfoClear();
    for (int i = 0; i < rownum; ++i) {
        GongHuiLieBiaoInfo row;
        if (!readGuildRow(r, row)) return;
        LOGD("societyFightingCapacity = %d", row.combat);
        LOGD("page gonghuilist gongHuiNick = %s", row.name);
        LOGD("page xunyuan  = %s", row.declaration);
        LOGD("page readNick = %s", row.leaderNick);
        info->addGongHuiLieBiaoInfo(row);
    }
    tellScene(&gameScene::goToJunTuanScene, true);
}

void msgQueue::onGetGongHuiAppionter(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret;
    if (!r.i32("ret", ret)) return;
    LOGD("reeeeeet = %d", ret);
    // When the pending position is kLeftGuild, the player leaves the guild and the guild list is
    // requested. The member list is still requested afterwards in every case.
    if (temp().values[GongHuiTempInfo::kPendingPosition] == kLeftGuild) {
        leaveGuild();
        requestGuildListFirstPage();
    }
    gameScene::beginRequest()->snToGetGongHuiMemberList();
}

// The member scene opens once the friend list, asked for here, has arrived too.
void msgQueue::onGetGOngHuiMemberList(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    info->GongHuiMemebersInfoClear();
    for (int i = 0; i < rownum; ++i) {
        GongHuiMemberInfo row;
        if (!(readText<128>(r, "memberNick", row.nick) && r.i32("memberVipLevel", row.vipLevel) &&
              r.i32("memberLevel", row.level) && r.i32("memberFightingCapacity", row.combat) &&
              r.i32("memberContribution", row.contribution) && r.i32("positionID", row.position) &&
              r.i32("lastLogTime", row.lastLoginTime) && r.i32("lastContributionTime", row.lastDonationTime) &&
              r.i32("iconTId", row.tid) && r.i32("idx", row.idx)))
            return;
        info->addGongHuiMemebersInfo(row);
        // The player's own position is refreshed from their row in the member list.
        if (row.idx == p.idx) p.gongHuiPositionID = row.position;
    }
    // onGetFriendListInfo sees this follow-up scene, clears it and opens the member scene instead
    // of posting its event.
    setTempValue(GongHuiTempInfo::kFollowUpScene, kSceneConsortiaMember);
    gameScene::beginRequest()->snToGetFriendListInfo();
}

void msgQueue::onGetGOngHuiRankByNum(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    info->GongHuiRanksInfoClear();
    for (int i = 0; i < rownum; ++i) {
        GongHuiRankInfo row;
        // The wire's buildLevel value is stored in the row's supplies field.
        if (!(r.i32("orderindex", row.rank) && readText<256>(r, "gongHuiNick", row.name) &&
              r.i32("societyLevel", row.level) && r.i32("buildLevel", row.supplies) &&
              r.i32("memberNum", row.memberNum) && r.i32("societyFightingCapacity", row.combat) &&
              r.i32("societyID", row.id)))
            return;
        info->addGongHuiRankInfo(row);
    }
    tellScene(&gameScene::showLegionRankingDlg);
}

void msgQueue::onChangeGongHuiInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret;
    if (!r.i32("ret", ret)) return;
    // The branch follows the edit kind kept before the request; ret is not tested. Any other kind
    // does nothing.
    switch (temp().values[GongHuiTempInfo::kEditKind]) {
        case kEditNotice:
            notice("主公，您修改公告成功！");
            requestOwnGuild();
            break;
        case kEditDeclaration:
            notice("主公，您修改宣言成功！");
            ScreenLinks::get().showLegionManageDlg();
            break;
        case kEditDisband:
            leaveGuild();
            requestGuildListFirstPage();
            break;
        default:
            break;
    }
}

void msgQueue::onShengJiGongHuiBuiding(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret;
    if (r.i32("ret", ret)) requestOwnGuild();
}

void msgQueue::onGetGongHuiJuanZi(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret, supplies, contribution, exploit, silver, gold;
    // The reply's supplies go into status.buildLevel and gongXian into status.GongXian. The
    // donation list is then requested, and its reply opens the hall scene.
    if (!(r.i32("ret", ret) && r.i32("supplies", supplies) && r.i32("gongXian", contribution) &&
          r.i32("exploit", exploit) && r.i32("yinLiang", silver) && r.i32("yuanBao", gold)))
        return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    p.exploit = exploit;
    p.silver = silver;
    p.gold = gold;
    GongHuiStatusInfo status = info->getGongHuiStatusInfo();
    status.GongXian = contribution;
    status.buildLevel = supplies;
    info->setGongHuiStatusInfo(status);
    gameScene::beginRequest()->snToGetGongHuiJuanZiList();
}

void msgQueue::onGetGongHuiJuanZiList(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    info->GongHuiWuZiInfoClear();
    for (int i = 0; i < rownum; ++i) {
        GongHuiWuZiInfo row;
        if (!(readText<256>(r, "gongHuiNick", row.nick) && r.i32("Suppliesnum", row.supplies))) return;
        info->addGongHuiWuZiInfo(row);
    }
    tellScene(&gameScene::goToConsortiaDaTingScene, true);
}

void msgQueue::onGetGongHuiPlayerApplication(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret;
    // Only a ret of 0 shows a message; any other answer is silent.
    if (r.i32("ret", ret) && ret == 0) notice("申请成功");
}

void msgQueue::onGetGongHuiShopStatus(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t type;
    if (!velkor::readCovertStoreList(r, COVERT_STORE_INFO{}, &velkor::CLocalInfo::getSocietyShopGoodsInfoClient, type))
        return;
    // The shop scroll value is reset to 0 before the shop scene opens.
    setTempValue(GongHuiTempInfo::kShopScroll, 0);
    tellScene(&gameScene::goToConsortiaShopScene, true);
}

void msgQueue::onGetGongHuiShopGoods(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret, tid;
    int32_t silver, gold, prestige, warsoul, qisoul, merit;
    if (!(r.i16("ret", ret) && r.i32("sliver", silver) && r.i32("gold", gold) && r.i32("prestige", prestige) &&
          r.i32("warsoul", warsoul) && r.i32("qisoul", qisoul) && r.i16("tid", tid) && r.i32("gongXun", merit)))
        return;
    // On failure the purse and goods are left unchanged.
    if (ret != 0) {
        notice("兑换失败！");
        return;
    }
    velkor::storePurse(gold, silver, prestige, warsoul, qisoul);
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().exploit = merit;
    // Only the first goods with the matching tid is marked bought and announced. If none matches,
    // the purse and merit are already stored but no scene is told.
    for (unsigned i = 0; i < info->getCovertStoreInfoCount(); ++i) {
        COVERT_STORE_INFO& goods = info->getCovertStoreInfoByIndex(i);
        if (goods.tid != tid) continue;
        goods.isbuy = 1;
        velkor::announceExchange(goods, velkor::priceName(goods.priceKind));
        tellScene(&gameScene::goToConsortiaShopScene, true);
        return;
    }
}
