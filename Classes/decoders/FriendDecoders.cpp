// Friend replies: the friend, enemy, gift and add-friend lists and the
// actions on a friend (10094, 10107 to 10113, 10133, 10143 to 10147, 10218,
// 10221).

#include <algorithm>
#include <vector>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "taskmanage/TaskFriendList.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/session.h"

using velkor::_UserFriendInfo;
using velkor::CheckedReader;
using velkor::ScreenLinks;
using velkor::askScene;
using velkor::tellScene;

namespace {

// The rank-list kind passed to getRankInfo, getRankInfoByGid and updateRankInfoByGid when a friend
// request is sent from the rank scene.
constexpr int kRankKindPlayers = 1;

// Forwards an event id to the task manager. The friend-list, gift and friend-page replies end here
// instead of calling a scene directly.
void post(int event) { CTaskManage::sendEvent(event); }

// Reads the nick into a 41-char buffer, then hands it to storeText under the field name nickName.
// It fails only when the reader fails.
bool readNick(CheckedReader& r, _UserFriendInfo& row) {
    char nick[41];
    if (!r.text("nickName", nick)) return false;
    velkor::storeText(row.nickName, nick, "nickName");
    return true;
}

// The row shape of the friend and enemy lists: idx, nickName, glevel,
// combat, liveflag, tid, star.
bool readFriendRow(CheckedReader& r, _UserFriendInfo& row) {
    // The wire sends these three as 16-bit values. They are written into the row only after the
    // whole row has been read, so a short row leaves them untouched.
    int16_t liveflag, tid, star;
    if (!(r.i32("idx", row.idx) && readNick(r, row) && r.i16("glevel", row.glevel) && r.i32("combat", row.combat) &&
          r.i16("liveflag", liveflag) && r.i16("tid", tid) && r.i16("star", star)))
        return false;
    // The cast keeps only the low byte: a wire value of 300 is stored as 44.
    row.liveflag = static_cast<uint8_t>(liveflag);
    row.tid = tid;
    row.star = star;
    return true;
}

// Each action reply here starts with a 16-bit ret. The callers that test it treat 0 as success.
bool readRet(CheckedReader& r, int16_t& ret) { return r.i16("ret", ret); }

}  // namespace

// The rows are stored only as block 2 brings each one's last sign-in time.
void msgQueue::onGetFriendListInfo(ac::BinaryReadStream& in) {
    // The reply comes in two blocks: first all rownum rows, then rownum lastlogintime values in
    // the same order. The rows are held in a vector until their times arrive.
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    // The list is cleared and the announced count stored before any row is read. A reply that ends
    // early leaves an empty list, or one holding only the rows whose times arrived, while the
    // count still says rownum.
    info->clearFriendInfo();
    info->setFriendInfoCount(rownum);
    std::vector<_UserFriendInfo> rows;
    // A zero or negative rownum reads no rows and stores an empty list.
    for (int i = 0; i < rownum; ++i) {
        _UserFriendInfo row;
        if (!readFriendRow(r, row)) return;
        rows.push_back(row);
    }
    for (_UserFriendInfo& row : rows) {
        if (!r.i32("lastlogintime", row.lastlogintime)) return;
        info->addFriendInfo(row);
    }
    GongHuiTempInfo temp = info->getGongHuiTempInfo();
    // onGetGOngHuiMemberList sets this follow-up scene just before it asks for the friend list.
    // Clearing it to 0 first means a later friend list posts kEventFriendListStored instead of
    // reopening the member scene. The early return skips that event.
    if (temp.values[GongHuiTempInfo::kFollowUpScene] == kSceneConsortiaMember) {
        temp.values[GongHuiTempInfo::kFollowUpScene] = 0;
        info->setGongHuiTempInfo(temp);
        tellScene(&gameScene::goToConsortiaMemberScene, true);
        return;
    }
    post(kEventFriendListStored);
}

void msgQueue::onGetEnemyList(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo* info = GameInfo::getInstance();
    // The three lambdas are handed to readStoreList together with the name of the count field.
    // start clears the enemy list and stores the count, read fills one row, and add stores it.
    auto start = [info](int count) {
        info->clearEnemyInfo();
        info->setEnemyInfoCount(count);
    };
    auto read = [&r](_UserFriendInfo& row) {
        int16_t way;
        if (!(readFriendRow(r, row) && r.i16("way", way))) return false;
        // way is stored offset by 5000, so a wire value of 3 becomes 5003.
        row.way = static_cast<int16_t>(5000 + way);
        return true;
    };
    auto add = [info](const _UserFriendInfo& row) { info->addEnemyInfo(row); };
    if (!velkor::readStoreList<_UserFriendInfo>(r, "rownum", start, read, add)) return;
    tellScene(&gameScene::onGetEnemyList);
}

// This reply carries only the count. The list is cleared and the count stored, then the full enemy
// list is requested; its reply clears the list again through its own start lambda.
void msgQueue::onGetEnemyListNum(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t rownum;
    if (!r.i32("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    info->clearEnemyInfo();
    info->setEnemyInfoCount(rownum);
    gameScene::beginRequest()->snToGetEnemyList();
}

void msgQueue::onGetGaveGiftState(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    // Each row sets the gift state of the friend with that idx to kind. The event is posted only
    // when every row was read.
    for (int i = 0; i < rownum; ++i) {
        int32_t idx;
        int16_t kind;
        if (!(r.i32("idx", idx) && r.i16("kind", kind))) return;
        GameInfo::getInstance()->setFriendGiftStateByIdx(idx, kind);
    }
    post(kEventGiftStateStored);
}

void msgQueue::onGetReciveFriendGiftList(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo* info = GameInfo::getInstance();
    auto start = [info](int count) {
        info->clearFriendGiftInfo();
        info->setFriendGiftInfoCount(count);
    };
    // Gift rows have a kind field and carry no tid, star or lastlogintime, unlike friend rows.
    auto read = [&r](_UserFriendInfo& row) {
        int16_t liveflag;
        if (!(r.i32("idx", row.idx) && readNick(r, row) && r.i16("glevel", row.glevel) &&
              r.i32("combat", row.combat) && r.i16("kind", row.kind) && r.i16("liveflag", liveflag)))
            return false;
        row.liveflag = static_cast<uint8_t>(liveflag);
        return true;
    };
    auto add = [info](const _UserFriendInfo& row) { info->addFriendGiftInfo(row); };
    if (!velkor::readStoreList<_UserFriendInfo>(r, "rownum", start, read, add)) return;
    post(kEventGiftStateStored);
}

void msgQueue::onToEraseFriend(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    if (!readRet(r, ret)) return;
    // Only ret 0 shows the message and closes the dialogs. The friend page task restarts and the
    // event is posted whatever ret is.
    if (ret == 0) {
        ScreenLinks::get().showMessageBox("删除成功");
        ScreenLinks::get().closeAllDlg();
    }
    ScreenLinks::get().startFriendPageTask();
    post(kEventFriendPage);
}

// The gift flag is set whatever the answer, so a refused kind is not offered again.
void msgQueue::onGiveGiftToFriend(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    if (!readRet(r, ret)) return;
    GameInfo* info = GameInfo::getInstance();
    // The reply names no friend, so the selected friend's idx is used. The kind comes from
    // askScene on the scene's onGiveGiftToFriend, with 0 as its second argument.
    info->setFriendGiftStateByIdx(info->getSelectedFriend().idx, askScene(&gameScene::onGiveGiftToFriend, 0));
    if (ret != 0) return;
    ScreenLinks::get().showMessageBox("赠送成功");
    ScreenLinks::get().closeAllDlg();
    // From the information scene the scene is told the message is done; from anywhere else the
    // donate dialog is shown again.
    if (info->getLastSceneID() == kSceneInformation)
        tellScene(&gameScene::onGetMessageDone);
    else
        ScreenLinks::get().showDonateDlg();
}

void msgQueue::onGetFriendGift(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    if (!readRet(r, ret)) return;
    // Only a ret of 0 is followed by the four stamina fields; the reply is not read further
    // otherwise. The fields replace the player's values rather than adding to them.
    if (ret == 0) {
        int16_t stamina, pvpstamina;
        int32_t deltatime, pvpdeltatime;
        if (!(r.i16("stamina", stamina) && r.i32("pvedeltatime", deltatime) && r.i16("pvpstamina", pvpstamina) &&
              r.i32("pvpdeltatime", pvpdeltatime)))
            return;
        playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
        p.stamina = stamina;
        p.deltatime = deltatime;
        p.pvpstamina = pvpstamina;
        p.pvpdeltatime = pvpdeltatime;
        ScreenLinks::get().showMessageBox("领取成功");
    }
    // The scene refreshes whether or not the gift was received.
    tellScene(&gameScene::onCraftRefresh);
}

void msgQueue::onSendMessageToFriend(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    if (!readRet(r, ret)) return;
    // The success box is not shown while fighting. The dialogs close whatever ret is.
    if (ret == 0 && GameInfo::getInstance()->getLastSceneID() != kSceneFighting)
        ScreenLinks::get().showMessageBox("发送成功");
    ScreenLinks::get().closeAllDlg();
}

// The player's own row is left out of a search.
void msgQueue::onGetSearchFriendInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    info->clearAddFriendInfo();
    // The count is stored before the player's own row is filtered out, so rownum 5 with the player
    // among them stores count 5 but adds 4 rows.
    info->setAddFriendInfoCount(rownum);
    std::vector<_UserFriendInfo> rows;
    for (int i = 0; i < rownum; ++i) {
        _UserFriendInfo row;
        int16_t tid, star, liveflag;
        // Search rows carry vipLevel and, like the friend list, send their times in a second block
        // read below.
        if (!(r.i32("idx", row.idx) && readNick(r, row) && r.i16("glevel", row.glevel) &&
              r.i16("vipLevel", row.vipLevel) && r.i32("combat", row.combat) && r.i16("tid", tid) &&
              r.i16("star", star) && r.i16("liveflag", liveflag)))
            return;
        row.tid = tid;
        row.star = star;
        row.liveflag = static_cast<uint8_t>(liveflag);
        rows.push_back(row);
    }
    const int self = info->getPlayerInfo().idx;
    for (_UserFriendInfo& row : rows) {
        if (!r.i32("lastTime", row.lastlogintime)) return;
        if (row.idx != self) info->addAddFriendInfo(row);
    }
    tellScene(&gameScene::onGetSearchFriendInfo);
}

// Recommendation rows send every number as 32 bits and carry lastTime inside each row, not in a
// second block. No row is filtered out here, and the result reuses the search scene callback.
void msgQueue::onGetFriendsrecommendationResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo* info = GameInfo::getInstance();
    auto start = [info](int count) {
        info->clearAddFriendInfo();
        info->setAddFriendInfoCount(count);
    };
    auto read = [&r](_UserFriendInfo& row) {
        int32_t glevel, viplevel;
        int16_t liveflag;
        // glevel and viplevel arrive as 32 bits and are narrowed to the 16-bit fields below;
        // logotid is read straight into tid.
        if (!(r.i32("idx", row.idx) && readNick(r, row) && r.i32("glevel", glevel) && r.i32("viplevel", viplevel) &&
              r.i32("combat", row.combat) && r.i32("logotid", row.tid) && r.i16("liveflag", liveflag) &&
              r.i32("lastTime", row.lastlogintime)))
            return false;
        row.glevel = static_cast<int16_t>(glevel);
        row.vipLevel = static_cast<int16_t>(viplevel);
        row.liveflag = static_cast<uint8_t>(liveflag);
        return true;
    };
    auto add = [info](const _UserFriendInfo& row) { info->addAddFriendInfo(row); };
    if (!velkor::readStoreList<_UserFriendInfo>(r, "rownum", start, read, add)) return;
    tellScene(&gameScene::onGetSearchFriendInfo);
}

// Marks the asked player as asked in the list the request came from; a
// player that list does not hold is not added to it.
void msgQueue::onGetAddNewFriendSendMessage(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    // A failed read or a nonzero ret ends here with no message.
    if (!readRet(r, ret) || ret != 0) return;
    ScreenLinks::get().showMessageBox("已发送好友请求");
    GameInfo* info = GameInfo::getInstance();
    // A copy of the selected player, so the changes below reach GameInfo only through the setters.
    const velkor::_UserInfo selected = info->getSelectedFriend();
    switch (info->getLastSceneID()) {
        case kSceneRank: {
            // The selected player is looked up among the player ranks by idx. When found, the
            // stored rank row is used, so updateRankInfoByGid receives the full row with relation
            // 2 rather than the selected copy.
            auto& ranks = info->getRankInfo(kRankKindPlayers).ranks;
            const bool ranked = std::any_of(ranks.begin(), ranks.end(),
                                            [&](const auto& entry) { return entry.second.idx == selected.idx; });
            velkor::_UserInfo asked = ranked ? info->getRankInfoByGid(selected.idx, kRankKindPlayers) : selected;
            asked.relation = 2;
            info->setSelectedFriend(asked);
            info->updateRankInfoByGid(asked, kRankKindPlayers);
            ScreenLinks::get().closeAllDlg();
            tellScene(&gameScene::showCommiteDlg);
            break;
        }
        case kSceneFriend: {
            auto& found = info->getAddFriendInfo().list;
            auto it = std::find_if(found.begin(), found.end(), [&](const auto& e) { return e.idx == selected.idx; });
            // In the friend scene only the matching add-friend row is marked; the selected friend
            // itself is not updated.
            if (it != found.end()) it->relation = 2;
            tellScene(&gameScene::onGetAddNewFriend);
            break;
        }
        default:
            break;
    }
}

void msgQueue::onGetFriendsWarResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t quality;
    if (!r.i16("Quality", quality)) return;
    GameInfo* info = GameInfo::getInstance();
    // Only quality is replaced; the other fields of the stored result are kept before the fight
    // scene opens.
    GameInfo::FRIENDPK_RESULT result = info->getFriendPkResult();
    result.quality = quality;
    info->setFriendPkResult(result);
    tellScene(&gameScene::goToFight);
}

// These replies are acknowledged without reading anything from the stream.
void msgQueue::onEmptyReply10144(ac::BinaryReadStream&) {}
void msgQueue::onEmptyReply10146(ac::BinaryReadStream&) {}
void msgQueue::onEmptyReply10147(ac::BinaryReadStream&) {}
