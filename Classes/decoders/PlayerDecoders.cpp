// Player record and invitation replies: 10095, 10153, 10142, 10099 to 10102.

#include <cstring>

#include "data/GameInfo.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/session.h"

using velkor::CheckedReader;
using velkor::askScene;
using velkor::tellScene;

// Nothing is written before the last field was read; a short frame only logs.
void msgQueue::onGetPlayerInfo(ac::BinaryReadStream& in) {
    // Decodes the player record into GameInfo's player info and the invitation replies into scene
    // calls. The invitation info reply opens the invitation scene and asks for the claimed states,
    // which that reply then reports one tid at a time. The reward and result replies ask the scene
    // for values and feed them back.
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    int32_t idx, level, vip, gold, silver, buygold, isfirstbuy, stamina, deltatime, pvpstamina, pvpdeltatime, prestige,
            exp, warsoul;
    char nick[129];
    if (!(r.i32("idx", idx) && r.text("nick", nick) && r.i32("level", level) && r.i32("vip", vip) &&
          r.i32("gold", gold) && r.i32("silver", silver) && r.i32("buygold", buygold) &&
          r.i32("isfirstbuy", isfirstbuy) && r.i32("stamina", stamina) && r.i32("deltatime", deltatime) &&
          r.i32("pvpstamina", pvpstamina) && r.i32("pvpstamina", pvpdeltatime) && r.i32("prestige", prestige) &&
          r.i32("exp", exp) && r.i32("exp", warsoul)))
        return;

    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    // An empty name in the reply never wipes the one the player has.
    if (p.nick[0] == '\0' || nick[0] != '\0') velkor::storeText(p.nick, nick, "nick");
    p.level = static_cast<int16_t>(level);
    p.exp = exp;
    // The chapters are reloaded, at the current difficulty, only when the vip level changes.
    if (p.vip != vip) {
        p.vip = static_cast<int16_t>(vip);
        info->getallchapter(info->getDegreeOfDifficulty());
    }
    p.gold = gold;
    p.silver = silver;
    p.stamina = static_cast<int16_t>(stamina);
    p.deltatime = deltatime;
    p.pvpstamina = static_cast<int16_t>(pvpstamina);
    p.pvpdeltatime = pvpdeltatime;
    // buygold is stored as goldTotal and isfirstbuy as rechargeflag.
    p.goldTotal = buygold;
    p.rechargeflag = static_cast<int16_t>(isfirstbuy);
    p.prestige = prestige;
    p.warsoul = warsoul;
    velkor::ScreenLinks::get().updateGoldSilverInfo();
}

void msgQueue::onGetUpDateUserInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    if (!velkor::readPurse(r)) return;
    // The full record is asked for again only after the purse has read.
    gameScene::beginRequest()->snToGetPlayerInfo();
}

// Only the first two values have a meaning; the rest are read and dropped.
void msgQueue::onGetNewAddInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    // Each value the list lacks stays 0. Example: rownum 1 sets qisoul and leaves firstgeneraltid
    // at 0, and a negative rownum leaves both at 0.
    int32_t kept[2] = {};
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    for (int i = 0; i < rownum; ++i) {
        int32_t value;
        if (!r.i32("buf[i]", value)) return;
        if (i < 2) kept[i] = value;
    }
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.qisoul = kept[0];
    p.firstgeneraltid = kept[1];
}

void msgQueue::onGetInviteInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t inviteflag, gold, count;
    if (!(r.i32("inviteflag", inviteflag) && r.i32("gold", gold) && r.i32("count", count))) return;
    // The invitation scene is opened first, then the claimed states are asked for, then the scene
    // gets the three values.
    tellScene(&gameScene::goToInvitationScene, true);
    gameScene::beginRequest()->snToGetInviteState();
    tellScene(&gameScene::onGetInviteInfo, inviteflag, gold, count);
    tellScene(&gameScene::onRefreshResource);
}

void msgQueue::onGetInviteState(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t num;
    if (!r.i16("num", num)) return;
    for (int i = 0; i < num; ++i) {
        int16_t tid;
        if (!r.i16("tid", tid)) return;
        tellScene(&gameScene::onGetInviteState, int{tid});
    }
    tellScene(&gameScene::onRefreshResource);
}

void msgQueue::onGetInviteReward(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t silver, gold;
    if (!(r.i32("siliver", silver) && r.i32("gold", gold))) return;
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.silver = silver;
    p.gold = gold;
    // The scene's answer to onGetInviteReward is passed straight to onGetInviteState.
    tellScene(&gameScene::onGetInviteState, askScene(&gameScene::onGetInviteReward, 0));
    velkor::ScreenLinks::get().showMessageBox("领取成功 ！");
    tellScene(&gameScene::onRefreshResource);
}

void msgQueue::onGetInvitedResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    // A nonzero ret, or a ret that fails to read, ends the reply with no scene call.
    if (!r.i16("ret", ret) || ret != 0) return;
    int inviteflag = 0, gold = 0, count = 0;
    // The scene fills in the three values; inviteflag is passed back raised by one.
    tellScene(&gameScene::onGetInvitedResult, &inviteflag, &gold, &count);
    tellScene(&gameScene::onGetInviteInfo, inviteflag + 1, gold, count);
    tellScene(&gameScene::onRefreshResource);
}
