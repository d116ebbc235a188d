// The sign-in state of the account the player switched to: 10123 and 10180
// (sent by the server), 10195 (the answer to the switch request, with the
// head icon and two more player values).
//
// A short frame of the sign-in fields only logs: the switch is then simply
// not done. Nothing, the user defaults included, is recorded before the last
// field was read.

#include "data/GameInfo.h"
#include "data/TextField.h"
#include "decoders/CheckedReader.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "platform/CCUserDefault.h"
#include "tcpengine/session.h"

using velkor::CheckedReader;

namespace {

// The three registration states: 1 means still to do.
enum RegState { kRegBoth, kRegNick, kRegGeneral };
constexpr int16_t kStillToDo = 1;
constexpr int kLastLoginSwitched = 2;
// The server list gives the invitation code script this value in place of a server id.
constexpr int32_t kInvitationCodeKind = 4;
constexpr int kIconValues = 7;

struct SwitchReply {
    char key[18];
    int16_t isReg[3];
    int32_t idx;
    char nick[129];
    int16_t level, vip, stamina, maxstamina, pvpstamina, maxpvpstamina, buyPKGNum, warrios, lastdrawtimes,
            rechargeflag;
    int32_t exp, expmax, gold, silver, deltatime, increasepresecond, pvpdeltatime, pvpincreasepresecond, goldTotal,
            totalDraw, prestige;
};

bool readSwitchReply(CheckedReader& r, SwitchReply& s) {
    int16_t unused;
    return r.text("key", s.key) && r.i16("isReg", s.isReg[kRegBoth]) && r.i16("isReg", s.isReg[kRegNick]) &&
           r.i16("isReg", s.isReg[kRegGeneral]) && r.i32("idx", s.idx) && r.text("nick", s.nick) &&
           r.i16("level", s.level) && r.i32("exp", s.exp) && r.i32("exp", s.expmax) && r.i16("vip", s.vip) &&
           r.i32("gold", s.gold) && r.i32("silver", s.silver) && r.i16("stamina", s.stamina) &&
           r.i32("deltatime", s.deltatime) && r.i32("increasepresecond", s.increasepresecond) &&
           r.i16("maxstamina", s.maxstamina) && r.i16("pvpstamina", s.pvpstamina) &&
           r.i32("pvpstamina", s.pvpdeltatime) && r.i32("pvpincreasepresecond", s.pvpincreasepresecond) &&
           r.i16("maxpvpstamina", s.maxpvpstamina) && r.i16("pvpstamina", unused) &&
           r.i16("buyPKGNum", s.buyPKGNum) && r.i16("warrios", s.warrios) && r.i32("goldTotal", s.goldTotal) &&
           r.i32("totalDraw", s.totalDraw) && r.i16("lastdrawtimes", s.lastdrawtimes) &&
           r.i32("prestige", s.prestige) && r.i16("rechargeflag", s.rechargeflag);
}

void recordSwitchSignIn(GameInfo* info) {
    cocos2d::CCUserDefault* defaults = cocos2d::CCUserDefault::sharedUserDefault();
    defaults->setBoolForKey("Third_Party_logined", true);
    defaults->setIntegerForKey("lastLoginState", kLastLoginSwitched);
    defaults->flush();
    info->setLoginType(1);
}

void writePlayer(GameInfo* info, const SwitchReply& s) {
    char code[128] = {};
    int32_t idx = s.idx, kind = kInvitationCodeKind;
    info->DecodeInvitationCode(code, sizeof code, &idx, &kind);

    playerBaseInfo& p = info->getPlayerInfo();
    p.idx = s.idx;
    // An empty name in the reply never wipes the one the player has.
    if (p.nick[0] == '\0' || s.nick[0] != '\0') velkor::storeText(p.nick, s.nick, "nick");
    p.level = s.level;
    p.exp = s.exp;
    p.expmax = s.expmax;
    if (p.vip != s.vip) {
        p.vip = s.vip;
        info->getallchapter(info->getDegreeOfDifficulty());
    }
    p.gold = s.gold;
    p.silver = s.silver;
    p.stamina = s.stamina;
    p.deltatime = s.deltatime;
    p.increasepresecond = s.increasepresecond;
    p.maxstamina = s.maxstamina;
    p.pvpstamina = s.pvpstamina;
    p.pvpdeltatime = s.pvpdeltatime;
    p.pvpincreasepresecond = s.pvpincreasepresecond;
    p.maxpvpstamina = s.maxpvpstamina;
    p.warriors = s.warrios;
    p.goldTotal = s.goldTotal;
    p.rechargeflag = s.rechargeflag;
    p.generalPKGNum = static_cast<int16_t>(2 * s.buyPKGNum);
    p.totalDraw = s.totalDraw;
    p.lastdrawtimes = s.lastdrawtimes;
    p.lastTimesOfRed = info->calcLastTimesOfRed(p.totalDraw);
    p.lastTimesOfGold = info->calcLastTimesOfGold(p.lastdrawtimes);
    p.prestige = s.prestige;
    if (code[0] != '\0') velkor::copyText(p.invitationCode, code, "invitationCode");
    info->setLoginType(0);
    info->setTiLiTime(s.stamina, s.deltatime, s.increasepresecond);
    info->updatePlayerInfoByLevel();
}

// What comes after the player is written: the pending steps of the sign-in,
// then exactly one scene operation. A request kept from the previous account
// is dropped, not sent again under the new one.
void finishSwitch(const SwitchReply& s, bool& nickPending, bool& generalPending) {
    nickPending = s.isReg[kRegBoth] == kStillToDo || s.isReg[kRegNick] == kStillToDo;
    generalPending = s.isReg[kRegBoth] == kStillToDo || s.isReg[kRegGeneral] == kStillToDo;
    Session::getInstance()->snDropLast();
    if (gameScene* scene = gameScene::getCurrentScene()) {
        if (nickPending)
            scene->onSwitchAccount();
        else if (generalPending)
            scene->onSwitchAccountRegister();
        else
            scene->onSwitchAccountDone();
    }
    GameInfo* info = GameInfo::getInstance();
    if (info->get_Enterforeground_flag()) {
        info->clear_Enterforeground_flag();
        info->set_update_PVPtime_flag();
    }
}

}  // namespace

void msgQueue::onGetSwitchAccount(ac::BinaryReadStream& in) {
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    SwitchReply s;
    if (!readSwitchReply(r, s)) return;
    GameInfo* info = GameInfo::getInstance();
    recordSwitchSignIn(info);
    writePlayer(info, s);
    finishSwitch(s, m_nickPending, m_generalPending);
}

void msgQueue::onGetSwitchAccountNew(ac::BinaryReadStream& in) { onGetSwitchAccount(in); }

// buf[0] is the equipment soul, buf[1] the first general, buf[2] the head
// icon general; the rest are read and dropped. They are not part of the
// sign-in fields, so a short frame there shows the protocol error.
void msgQueue::onGetSwitchAccountIconNew(ac::BinaryReadStream& in) {
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    SwitchReply s;
    if (!readSwitchReply(r, s)) return;
    r.setFailure(CheckedReader::Failure::Report);
    int32_t buf[kIconValues];
    for (int32_t& value : buf)
        if (!r.i32("buf[i]", value)) return;
    GameInfo* info = GameInfo::getInstance();
    recordSwitchSignIn(info);
    playerBaseInfo& p = info->getPlayerInfo();
    p.qisoul = buf[0];
    p.firstgeneraltid = buf[1];
    velkor::GeneralCardEx head;
    head.tid = static_cast<int16_t>(buf[2]);
    info->getGeneralInfoClient(head, head.tid, 0, 0, 0);
    info->sethandtid(head);
    writePlayer(info, s);
    finishSwitch(s, m_nickPending, m_generalPending);
}
