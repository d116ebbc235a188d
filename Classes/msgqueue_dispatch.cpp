// Dispatch of one received frame by its command id, and the replies the
// dispatcher reads itself.
//
// Reply header (big-endian, read with ac::BinaryReadStream, whose cursor
// starts after the u16 length):
//   [u8 mode place, only when the record says so] i16 command, i32 sequence,
//   i16 result, then the body.
//
// Each id is taken as its description (tcpengine/Commands.h) says: most run
// the scene's reply hook (busy state released), then their entry of the
// route table drawn from the descriptions (a decoder, an inline reply,
// nothing, or the default that logs the id), then the scene's second hook;
// a few broadcasts and the login replies are taken ahead of the reply hook
// or alone.

#include <algorithm>
#include <cstring>
#include <iterator>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/BattleFrames.h"
#include "decoders/CheckedReader.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/Commands.h"
#include "tcpengine/PlatformServices.h"
#include "tcpengine/ProtocolStream.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

namespace {

using Route = msgQueue::Route;
using Stage = Route::Stage;
using Handling = Route::Handling;

// A stage column of the description: the stage and whether the guide hook follows.
#define VELKOR_STAGE_Reply Stage::Reply, true
#define VELKOR_STAGE_ReplyNoGuide Stage::Reply, false
#define VELKOR_STAGE_Ahead Stage::Ahead, true
#define VELKOR_STAGE_Alone Stage::Alone, false
// A handling column and its handler: the decoder and the inline reply.
#define VELKOR_HANDLER_Decoder(f) &msgQueue::f, nullptr
#define VELKOR_HANDLER_Inline(f) nullptr, &msgQueue::f
#define VELKOR_HANDLER_Nothing(f) nullptr, nullptr
#define VELKOR_HANDLER_Default(f) nullptr, nullptr
#define VELKOR_COMMAND_ROUTE(name, id, buffer, stage, handling, handler, trace) \
    {kCmd##name, #name, VELKOR_STAGE_##stage, Handling::handling, VELKOR_HANDLER_##handling(handler), trace},

constexpr Route kCommands[] = {VELKOR_COMMANDS(VELKOR_COMMAND_ROUTE)};

#undef VELKOR_COMMAND_ROUTE
#undef VELKOR_HANDLER_Default
#undef VELKOR_HANDLER_Nothing
#undef VELKOR_HANDLER_Inline
#undef VELKOR_HANDLER_Decoder
#undef VELKOR_STAGE_Alone
#undef VELKOR_STAGE_Ahead
#undef VELKOR_STAGE_ReplyNoGuide
#undef VELKOR_STAGE_Reply

constexpr bool sortedById() {
    for (size_t i = 1; i < std::size(kCommands); ++i)
        if (kCommands[i - 1].id >= kCommands[i].id) return false;
    return true;
}
static_assert(sortedById(), "the command descriptions go by id, each id once");

bool readCardCount(ac::BinaryReadStream& in, int16_t& total, int16_t& packageCount) {
    if (!in.ReadInt16(total)) {
        LOGE("read totalCard error");
        return false;
    }
    if (!in.ReadInt16(packageCount)) {
        LOGE("read PackageCount error");
        return false;
    }
    return true;
}

}  // namespace

const msgQueue::Route* msgQueue::commandOf(int command) {
    const auto* end = std::end(kCommands);
    const auto* it = std::lower_bound(std::begin(kCommands), end, command,
                                      [](const Route& r, int id) { return r.id < id; });
    return it != end && it->id == command ? it : nullptr;
}

const msgQueue::Route* msgQueue::routeOf(int command) {
    const Route* route = commandOf(command);
    return route && route->stage == Stage::Reply && route->handling != Handling::Default ? route : nullptr;
}

void msgQueue::parsePKG(char* frame, int len, bool hasModeByte) {
    ac::BinaryReadStream in(frame, static_cast<uint32_t>(len));
    if (hasModeByte) {
        char mode;
        if (!in.ReadInt8(mode)) return LOGE("read c error");
    }
    int16_t command;
    int32_t sequence;
    int16_t result;
    if (!in.ReadInt16(command)) return LOGE("read cmd error");
    if (!in.ReadInt32(sequence)) return LOGE("read seq error");
    if (!in.ReadInt16(result)) return LOGE("read ret error");
    if (result == -1) return LOGE("reterror is not coming");
    if (hasModeByte && (command == kCmdBroadcastWarResult || command == kCmdBroadcastWarProcessInfo))
        velkor::CBattleRecorder::onFrame(command, frame, len);

    // Ids taken ahead of the reply hook, or alone, skip it; the others run
    // it before their route.
    gameScene* scene = getCurrentScene();
    const Route* described = commandOf(command);
    if (described && described->stage != Stage::Reply) {
        handle(*described, in);
        if (described->stage == Stage::Alone) return;
    } else if (scene) {
        scene->onNetReply();
    }

    // The ids taken ahead come on to here and meet the default, as the ids
    // without a route do.
    const Route* route = routeOf(command);
    bool secondHook = true;
    if (!route)
        LOGE("cmd = %d error", command);
    else
        secondHook = handle(*route, in) && route->secondHook;
    if (secondHook && (scene = getCurrentScene())) scene->getNewGuideState();
}

bool msgQueue::handle(const Route& route, ac::BinaryReadStream& in) {
    if (route.trace) LOGD("%s", route.trace);
    switch (route.handling) {
        case Handling::Decoder: (this->*route.decoder)(in); return true;
        case Handling::Inline: return (this->*route.reply)(in);
        case Handling::Nothing:
        case Handling::Default: break;
    }
    return true;
}

// ---- replies the dispatcher reads itself ----

namespace {

// The login reply: the sign-in replies (old and new) stop after zhanhun, the answer to the
// handshake carries the rest. Nothing is applied before the last
// field was read.
struct LoginReply {
    char key[Session::kKeyLength + 1] = {};
    int16_t isReg = 0, isRegnick = 0, isReggeneral = 0;
    int32_t idx = 0;
    char nick[129] = {};
    int16_t level = 0;
    int32_t exp = 0, expmax = 0;
    int16_t vip = 0;
    int32_t gold = 0, silver = 0;
    int16_t stamina = 0;
    int32_t deltatime = 0, increasepresecond = 0;
    int16_t maxstamina = 0, pvpstamina = 0;
    int32_t pvpdeltatime = 0, pvpincreasepresecond = 0;
    int16_t maxpvpstamina = 0, maxPKGPreItem = 0, buyPKGNum = 0, warriors = 0;
    int32_t goldTotal = 0, totalDraw = 0;
    int16_t lastdrawtimes = 0;
    int32_t prestige = 0;
    int16_t rechargeflag = 0, buyEquipmentPKGNum = 0, buyToolPKGNum = 0, buyTreasurePKGNum = 0;
    int32_t zhanhun = 0;
    int32_t qihun = 0, firstgeneraltid = 0, iconTid = 0, expsoul = 0, exploit = 0, reserved1 = 0, reserved2 = 0;
    int32_t gongHuiId = 0;
    char gongHuiNick[129] = {};
    int32_t gongHuiPositionID = 0;
};

// The first field that is missing ends the read: the reader logs its wire
// name, shows the protocol error box and releases the busy state.
bool readLoginReply(ac::BinaryReadStream& in, bool handshakeAnswer, LoginReply& r) {
    velkor::CheckedReader read(in);
    read.text("key", r.key); read.i16("isReg", r.isReg); read.i16("isRegnick", r.isRegnick);
    read.i16("isReggeneral", r.isReggeneral); read.i32("idx", r.idx); read.text("nick", r.nick);
    read.i16("level", r.level); read.i32("exp", r.exp); read.i32("expmax", r.expmax); read.i16("vip", r.vip);
    read.i32("gold", r.gold); read.i32("silver", r.silver); read.i16("stamina", r.stamina);
    read.i32("deltatime", r.deltatime); read.i32("increasepresecond", r.increasepresecond);
    read.i16("maxstamina", r.maxstamina); read.i16("pvpstamina", r.pvpstamina);
    read.i32("pvpdeltatime", r.pvpdeltatime); read.i32("pvpincreasepresecond", r.pvpincreasepresecond);
    read.i16("maxpvpstamina", r.maxpvpstamina); read.i16("maxPKGPreItem", r.maxPKGPreItem);
    read.i16("buyPKGNum", r.buyPKGNum); read.i16("warriors", r.warriors); read.i32("goldTotal", r.goldTotal);
    read.i32("totalDraw", r.totalDraw); read.i16("lastdrawtimes", r.lastdrawtimes);
    read.i32("prestige", r.prestige); read.i16("rechargeflag", r.rechargeflag);
    read.i16("buyEquipmentPKGNum", r.buyEquipmentPKGNum); read.i16("buyToolPKGNum", r.buyToolPKGNum);
    read.i16("buyTreasurePKGNum", r.buyTreasurePKGNum); read.i32("zhanhun", r.zhanhun);
    if (handshakeAnswer) {
        read.i32("qihun", r.qihun); read.i32("firstgeneraltid", r.firstgeneraltid); read.i32("iconTid", r.iconTid);
        read.i32("expsoul", r.expsoul); read.i32("exploit", r.exploit); read.i32("Reserved1", r.reserved1);
        read.i32("Reserved2", r.reserved2); read.i32("gongHuiId", r.gongHuiId);
        read.text("gongHuiNick", r.gongHuiNick); read.i32("gongHuiPositionID", r.gongHuiPositionID);
    }
    return read.ok();
}

// Remembers how the player signed in, so that the sign-in screen offers the
// same way next time: a platform account (1), or a guest or web account (2
// and 3), which also keeps the player id. Other kinds store nothing.
void rememberAccount(int loginType, int32_t playerId) {
    velkor::PlatformServices* defaults = velkor::PlatformServices::get();
    if (!defaults) return;
    switch (loginType) {
        case 1: defaults->setIntegerForKey("lastLoginState", 2); break;
        case 2:
        case 3:
            defaults->setIntegerForKey("lastLoginState", 1);
            defaults->setStringForKey("userPlayerUserIdx", std::to_string(playerId));
            break;
        default: return;
    }
    defaults->flush();
}

template <size_t N>
void copyText(char (&to)[N], const std::string& from) {
    const size_t n = std::min(from.size(), N - 1);
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

}  // namespace

void msgQueue::replyLogin(ac::BinaryReadStream& in) { applyLogin(in, false); }
void msgQueue::replyHandshake(ac::BinaryReadStream& in) { applyLogin(in, true); }

void msgQueue::applyLogin(ac::BinaryReadStream& in, bool handshakeAnswer) {
    LoginReply r;
    if (!readLoginReply(in, handshakeAnswer, r)) return;
    GameInfo* info = GameInfo::getInstance();
    CServerInfo server;
    info->getServerInfoByIndex(server, static_cast<unsigned>(info->getCurrentServerIndex()));
    char invitationCode[128] = {};
    int32_t playerId = r.idx, serverGid = server.gid;
    info->DecodeInvitationCode(invitationCode, sizeof invitationCode, &playerId, &serverGid);

    playerBaseInfo& p = info->getPlayerInfo();
    p.idx = r.idx;
    const std::string nick = gbkToUtf8(r.nick);
    if (p.nick[0] == '\0' || !nick.empty()) copyText(p.nick, nick);
    p.level = r.level;
    p.exp = r.exp;
    p.expmax = r.expmax;
    p.vip = r.vip;
    p.gold = r.gold;
    p.silver = r.silver;
    p.stamina = r.stamina;
    p.deltatime = r.deltatime;
    p.increasepresecond = r.increasepresecond;
    p.maxstamina = r.maxstamina;
    p.pvpstamina = r.pvpstamina;
    p.pvpdeltatime = r.pvpdeltatime;
    p.pvpincreasepresecond = r.pvpincreasepresecond;
    p.maxpvpstamina = r.maxpvpstamina;
    p.warriors = r.warriors;
    p.goldTotal = r.goldTotal;
    p.rechargeflag = r.rechargeflag;
    p.generalPKGNum = r.buyPKGNum;
    p.totalDraw = r.totalDraw;
    p.lastdrawtimes = r.lastdrawtimes;
    p.lastTimesOfRed = info->calcLastTimesOfRed(r.totalDraw);
    p.lastTimesOfGold = info->calcLastTimesOfGold(r.lastdrawtimes);
    p.prestige = r.prestige;
    p.buyEquipmentPKGNum = r.buyEquipmentPKGNum;
    p.buyToolPKGNum = r.buyToolPKGNum;
    p.buyTreasurePKGNum = r.buyTreasurePKGNum;
    p.warsoul = r.zhanhun;
    if (handshakeAnswer) {
        p.furtherValue = r.expsoul;
        p.exploit = r.exploit;
    }
    if (invitationCode[0] != '\0') copyText(p.invitationCode, invitationCode);
    rememberAccount(info->getLoginType(), r.idx);
    info->setLoginType(0);
    info->setTiLiTime(r.stamina, r.deltatime, r.increasepresecond);
    info->updatePlayerInfoByLevel();
    m_nickPending = r.isReg == 1 || r.isRegnick == 1;
    m_generalPending = r.isReg == 1 || r.isReggeneral == 1;
    Session::getInstance()->snResendLast();

    gameScene* scene = getCurrentScene();
    if (scene) {
        if (m_nickPending)
            scene->onSwitchAccount();
        else if (m_generalPending)
            scene->onSwitchAccountRegister();
        else
            scene->onSwitchAccountDone();
    }
    if (info->get_Enterforeground_flag()) {
        info->clear_Enterforeground_flag();
        info->set_update_PVPtime_flag();
    }
    info->getallchapter(info->getDegreeOfDifficulty());
    if (scene && scene->getSceneId() != kSceneLogin && scene->getSceneId() != kSceneSetNick) Session::getInstance()->snToGetNewAddInfo();
    if (handshakeAnswer) {
        p.qisoul = r.qihun;
        p.firstgeneraltid = r.firstgeneraltid;
        velkor::GeneralCardEx head;
        info->getGeneralInfoClient(head, r.iconTid, 0, 0, 0);
        info->sethandtid(head);
        p.gongHuiId = r.gongHuiId;
        std::memcpy(p.gongHuiNick, r.gongHuiNick, sizeof p.gongHuiNick);
        p.gongHuiPositionID = r.gongHuiPositionID;
    }
}

// The formation a card wears now, and then the power and equipment it changes.
void msgQueue::replyFormationBroadcast(ac::BinaryReadStream& in) {
    boardCastFormationByGidPKG(in);
    if (gameScene* scene = getCurrentScene()) {
        scene->onGetPlayerPower();
        scene->onBoardCastEquipment();
    }
}

void msgQueue::onEmptyReply10002(ac::BinaryReadStream&) {}

bool msgQueue::replyNickResult(ac::BinaryReadStream& in) {
    int16_t dbret;
    if (!in.ReadInt16(dbret)) {
        LOGE("read dbret error");
        return false;
    }
    if (!m_nickPending) dbret = 0;
    if (gameScene* scene = getCurrentScene()) scene->onSetNickResult(dbret, m_generalPending);
    return true;
}

bool msgQueue::replyRole(ac::BinaryReadStream& in) {
    onEmptyReply10002(in);
    if (gameScene* scene = getCurrentScene()) scene->onSelectRoleReply();
    GameInfo::getInstance()->initAchievementList();
    return true;
}


// The three card counts: the total and the page count of one card list.
bool msgQueue::replyCardCount(ac::BinaryReadStream& in, int16_t command) {
    int16_t total, packageCount;
    if (!readCardCount(in, total, packageCount)) return false;
    GameInfo* info = GameInfo::getInstance();
    if (command == kCmdGetGeneralCount) info->setGeneralCardTotal(total);
    if (command == kCmdGetEquipmentCount) info->setEquipCardTotal(total);
    info->setCardListValue(packageCount);
    gameScene* scene = getCurrentScene();
    if (!scene) return true;
    switch (command) {
        case kCmdGetGeneralCount: scene->onGetGeneralCount(); break;
        case kCmdGetEquipmentCount: scene->onGetEquipmentCount(); break;
        default: scene->onGetFormationCount(total); break;
    }
    return true;
}

bool msgQueue::replyGeneralCount(ac::BinaryReadStream& in) { return replyCardCount(in, kCmdGetGeneralCount); }
bool msgQueue::replyEquipmentCount(ac::BinaryReadStream& in) { return replyCardCount(in, kCmdGetEquipmentCount); }
bool msgQueue::replyFormationCount(ac::BinaryReadStream& in) { return replyCardCount(in, kCmdGetFormationCount); }

bool msgQueue::replyFormationChange(ac::BinaryReadStream& in) {
    int32_t gid;
    if (!in.ReadInt32(gid)) {
        LOGE("read formationGid error");
        return false;
    }
    for (int i = 0; i < 9; ++i) {
        if (!in.ReadInt32(gid)) {
            LOGE("read GeneralGid error");
            return false;
        }
    }
    Session::getInstance()->snToGetPlayerPower();
    return true;
}

bool msgQueue::replyGeneralChangeDone(ac::BinaryReadStream&) {
    if (gameScene* scene = getCurrentScene()) scene->onChangeGeneralDone();
    return true;
}

bool msgQueue::replyCardsSold(ac::BinaryReadStream& in) {
    int32_t silver;
    if (!in.ReadInt32(silver)) {
        LOGE("read sliver2 error");
        return false;
    }
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().silver = silver;
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return true;
    switch (info->getBagContent()) {
        case 1: scene->onSelectCardDone(); scene->requestBagCards(); break;
        case 2: scene->onSelectCardDone(); scene->requestEquipCards(); break;
        case 4: scene->onSelectCardDone(); scene->requestFormationCards(); break;
        default: break;
    }
    return true;
}
