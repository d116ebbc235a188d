/*
 * Turns the message list from the web service into `information` records and stores them in, or
 * counts them for, `GameInfo`. `onGetPage` walks the JSON items and picks a builder by "kind".
 * System and friend builders read named fields, while the battle builder also splits its "msg"
 * text into '|' fields with `get_next_field` and `get_int_from_string`. Keys match without regard
 * to case, and any missing or malformed required field makes a builder return null, so that item
 * is skipped. Each builder owns its record through a `unique_ptr` until it returns. From then on
 * the caller owns the raw record and must store or delete it.
 */
#include "tcpengine/http/InformationGetter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include "data/GameInfo.h"
#include "data/Information.h"
#include "data/SceneIds.h"
#include "tcpengine/util/log.h"

namespace velkor {

namespace {

using nlohmann::json;

enum ItemKind { kSystemItem = 0, kBattleItem = 1, kFriendItem = 2 };
enum BattleType { kRobbed = 1, kRankBattle = 2, kCounterAttack = 3 };
// Record kinds: the battle's base kind plus the result for the player.
enum RecordKind {
    kRobbedLost = 2,
    kRobbedWon = 3,
    kCounterLost = 4,
    kCounterWon = 5,
    kRankLost = 6,
    kRankKept = 7,
    kFriendMessage = 11,
    kFriendRequest = 12,
    kFriendOther = 13,
    kSystemReward = 16,
    kSystemNotice = 18,
};
enum SystemCommand { kRewardGold = 2, kRewardSilver = 3, kRewardFragment = 4, kRewardStamina = 5, kRewardEnergy = 6 };
constexpr int kFriendRequestCommand = 4;
constexpr size_t kNameRoom = 128;

// The item's value under a key, the key matched without regard to case.
const json* find(const json& item, const char* key) {
    for (auto it = item.begin(); it != item.end(); ++it) {
        const std::string& name = it.key();
        if (name.size() == std::strlen(key) &&
            std::equal(name.begin(), name.end(), key, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return &it.value();
    }
    return nullptr;
}

// A number that fits 32 bits; anything else is not read.
bool readInt(const json& item, const char* key, int32_t& out) {
    const json* v = find(item, key);
    if (!v || !v->is_number()) return false;
    // The value is read as a double so that the range check below works for every number type. A
    // fraction is truncated, so 3.7 reads as 3.
    const double d = v->get<double>();
    if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(d);
    return true;
}

// Takes a boolean, or any 32-bit number where nonzero means true.
bool readFlag(const json& item, const char* key, bool& out) {
    const json* v = find(item, key);
    if (!v) return false;
    if (v->is_boolean()) {
        out = v->get<bool>();
        return true;
    }
    int32_t n = 0;
    if (!readInt(item, key, n)) return false;
    out = n != 0;
    return true;
}

bool readText(const json& item, const char* key, std::string& out) {
    const json* v = find(item, key);
    if (!v || !v->is_string()) return false;
    out = v->get<std::string>();
    return true;
}

// Frees the old text first, so `msg` must be null or an array from `new[]`. The copy includes the
// terminating zero.
void setText(information& record, const std::string& text) {
    delete[] record.msg;
    record.msg = new char[text.size() + 1];
    std::memcpy(record.msg, text.c_str(), text.size() + 1);
}

// Formats in full, whatever the length of the texts put in.
template <class... Args>
std::string format(const char* fmt, Args... args) {
    // The first call only measures the result, and a negative return (an encoding error) yields an
    // empty text.
    const int n = std::snprintf(nullptr, 0, fmt, args...);
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmt, args...);
    out.resize(static_cast<size_t>(n));
    return out;
}

// Id, send time and read flag, which every item carries.
bool readCommon(const json& item, information& record) {
    int32_t sendtime = 0;
    if (!readInt(item, "mid", record.mid) || !readInt(item, "sendtime", sendtime) ||
        !readFlag(item, "isread", record.isread))
        return false;
    // The service sends times relative to `kTimeOrigin`, and the stored time is made absolute by
    // adding it.
    record.sendtime = sendtime + InformationGetter::kTimeOrigin;
    return true;
}

std::string fragmentName(int tid) {
    char name[kNameRoom] = {};
    // The name buffer holds `kNameRoom` bytes. An unknown tid gives an empty name, which callers
    // treat as a failure.
    if (!GameInfo::getInstance()->getSoulName(tid, name, sizeof name)) return {};
    return name;
}

}  // namespace

// The field runs from `start` to the next '|' or to `end`. For example, in "1|Bob" a start of 0
// gives [0,1) and a start of 2 gives [2,5). A start at or past `end` gives false, so a trailing
// '|' yields no empty field.
bool InformationGetter::get_next_field(const std::string& text, size_t start, size_t end, size_t& fieldStart,
                                       size_t& fieldEnd) {
    if (start >= text.size() || start >= end || end > text.size()) return false;
    const size_t bar = text.find('|', start);
    fieldStart = start;
    fieldEnd = bar == std::string::npos || bar > end ? end : bar;
    return true;
}

// Accepts only unsigned decimal digits and gives -1 for an empty range, a sign, any other
// character, or a value above INT32_MAX. For example, "123" gives 123 and "12a" gives -1.
int InformationGetter::get_int_from_string(const std::string& text, size_t start, size_t end) {
    if (start >= text.size() || start >= end || end > text.size()) return -1;
    long long value = 0;
    for (size_t i = start; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        value = value * 10 + (text[i] - '0');
        if (value > std::numeric_limits<int32_t>::max()) return -1;
    }
    return static_cast<int>(value);
}

information* InformationGetter::get_information_format_by_type(int kind, const json& item) {
    switch (kind) {
        case kSystemItem: return create_system_information_by_json(item);
        case kBattleItem: return create_battle_information_by_json(item);
        case kFriendItem: return create_friend_information_by_json(item);
        default:
            LOGD("========== 消息类型错误: %d", kind);
            return nullptr;
    }
}

information* InformationGetter::create_system_information_by_json(const json& item) {
    auto record = std::make_unique<information_system>();
    std::string text, parameter;
    int32_t command = 0;
    if (!readCommon(item, *record) || !readText(item, "msg", text) || !readInt(item, "cmd", command)) return nullptr;
    // Commands 0 and 1 are plain notices that carry only their text. Every higher command is a
    // reward and needs "isexc" and "cmdparameter".
    if (command < kRewardGold) {
        record->kind = kSystemNotice;
        setText(*record, text);
        return record.release();
    }
    record->kind = kSystemReward;
    if (!readFlag(item, "isexc", record->isexc) || !readText(item, "cmdparameter", parameter)) return nullptr;
    // The parameter must be all digits, otherwise the value is -1. For example, cmd 3 with
    // parameter "500" appends a 500 reward line to the text.
    const int value = get_int_from_string(parameter, 0, parameter.size());
    switch (command) {
        case kRewardGold: setText(*record, format("%s\n奖励: %d 元宝", text.c_str(), value)); break;
        case kRewardSilver: setText(*record, format("%s\n奖励: %d 银两", text.c_str(), value)); break;
        case kRewardFragment: {
            const std::string name = fragmentName(value);
            if (name.empty()) {
                LOGD("========== 系统消息: 掉落碎片解析异常");
                return nullptr;
            }
            setText(*record, format("%s\n奖励: %s", text.c_str(), name.c_str()));
            break;
        }
        case kRewardStamina: setText(*record, format("%s\n奖励: %d 体力", text.c_str(), value)); break;
        case kRewardEnergy: setText(*record, format("%s\n奖励: %d 精力", text.c_str(), value)); break;
        // Commands above 6 are still returned as rewards, but `msg` is left as the record had it.
        default: break;  // later commands carry no text
    }
    return record.release();
}

information* InformationGetter::create_friend_information_by_json(const json& item) {
    auto record = std::make_unique<information_friend>();
    std::string text;
    int32_t command = 0;
    if (!readCommon(item, *record) || !readText(item, "msg", text) || !readInt(item, "cmd", command) ||
        !readFlag(item, "isexc", record->isexc))
        return nullptr;
    setText(*record, text);
    // Only the low byte of the command is stored. The kind compares the full value, so 260 stores
    // cmd 4 but still counts as `kFriendOther`.
    record->cmd = static_cast<int8_t>(command & 0xFF);
    record->kind = command == 0 ? kFriendMessage : command == kFriendRequestCommand ? kFriendRequest : kFriendOther;
    int32_t value = 0;
    // The optional fields below keep their defaults when they are absent or out of range.
    if (readInt(item, "obja", value)) record->obja = value;
    if (readInt(item, "senderviplevel", value)) record->senderviplevel = static_cast<int8_t>(value & 0xFF);
    if (readInt(item, "senderlevel", value)) record->senderlevel = static_cast<int16_t>(value);
    readText(item, "sendernick", record->sendernick);
    return record.release();
}

information* InformationGetter::create_battle_information_by_json(const json& item) {
    std::string text;
    if (!readText(item, "msg", text)) return nullptr;
    size_t start = 0, end = 0, from = 0;
    // The fields one after the other; a missing field keeps the positions.
    auto next = [&]() {
        if (!get_next_field(text, from, text.size(), start, end)) return false;
        from = end + 1;
        return true;
    };
    auto number = [&]() { return get_int_from_string(text, start, end); };

    if (!next()) {
        LOGD("========== 战斗信息错误: %s", text.c_str());
        return nullptr;
    }
    std::unique_ptr<information_battle> record;
    // The first field selects the record type. Robbery and counterattack share
    // `information_robbery`, and the rank battle uses `information_tongquetai`.
    switch (number()) {
        case kRobbed: record = std::make_unique<information_robbery>(); record->kind = kRobbedLost; break;
        case kCounterAttack: record = std::make_unique<information_robbery>(); record->kind = kCounterLost; break;
        case kRankBattle: record = std::make_unique<information_tongquetai>(); record->kind = kRankLost; break;
        default:
            LOGD("========== 战斗信息类型错误: %d", number());
            return nullptr;
    }
    if (next()) record->nick = text.substr(start, end - start);
    // The third field is optional. When present it must be digits, and a value of -1 means it
    // failed to parse.
    if (next()) {
        record->reportValue = number();
        if (record->reportValue == -1) {
            LOGD("========== 玩家等级解析异常: %d", -1);
            return nullptr;
        }
    }
    if (next()) {
        const int result = number();
        if (result == -1) {
            LOGD("========== 战斗结果解析异常: %d", record->kind);
            return nullptr;
        }
        // For example, a rank battle (6) with result 1 becomes 7, kept. A result of 2 or more
        // gives a kind that the switch below rejects.
        record->kind += result;
    }
    // Fields five and six mean different things per kind. For robbed battles they are the fragment
    // tid and whether it was taken (negative is treated as 0). For rank battles they are the two
    // ranks. For a lost counterattack field five is the silver.
    int field5 = 0, field6 = 0;
    switch (record->kind) {
        case kRobbedLost:
        case kRobbedWon:
            if (!next()) {
                LOGD("========== 掉落碎片解析异常");
                return nullptr;
            }
            field5 = number();
            if (!next()) {
                LOGD("========== 碎片是否掉落解析异常");
                return nullptr;
            }
            field6 = std::max(number(), 0);
            break;
        case kRankLost:
        case kRankKept:
            if (!next() || (field5 = number()) == -1) {
                LOGD("========== 之前排名解析异常");
                return nullptr;
            }
            if (!next() || (field6 = number()) == -1) {
                LOGD("========== 当前排名解析异常");
                return nullptr;
            }
            break;
        case kCounterLost:
            if (!next()) {
                LOGD("========== 掉落碎片解析异常");
                return nullptr;
            }
            field5 = number();
            break;
        case kCounterWon: break;
        default:
            LOGD("========== 信息类型异常: %d", record->kind);
            return nullptr;
    }
    // The common fields and "cmdparameter" are read only after the text parsed, so a bad text
    // fails before the item's other fields are looked at.
    if (!readCommon(item, *record) || !readInt(item, "cmdparameter", record->cmdparameter)) return nullptr;
    const char* name = record->nick.c_str();

    if (auto* robbery = dynamic_cast<information_robbery*>(record.get())) {
        int32_t command = 0;
        if (!readInt(item, "cmd", command)) return nullptr;
        // When the command is 0, `done` is set to true and "isexc" is not needed. Any other
        // command must carry "isexc".
        if (command != 0 && !readFlag(item, "isexc", robbery->done)) return nullptr;
        if (command == 0) robbery->done = true;
        int32_t anySoul = 0, silver = 0;
        // Only won battles must carry the soul flag, the silver and "isget". Lost ones skip these
        // reads.
        const bool won = robbery->kind == kRobbedWon || robbery->kind == kCounterWon;
        if (won && !(readInt(item, "jallsoul", anySoul) && readInt(item, "jsliver", silver) &&
                     readFlag(item, "isget", robbery->isget)))
            return nullptr;
        switch (robbery->kind) {
            case kRobbedWon:
                setText(*robbery, anySoul != 0
                                      ? format("主公，您遭到了 %s 的掠夺攻击，您的部下奋勇顽抗，终将来犯之敌击败。\n您获得奖励如下：\n银两: %d\t万能碎片*1", name, silver)
                                      : format("主公，您遭到了 %s 的掠夺攻击，您的部下奋勇顽抗，终将来犯之敌击败。\n您获得奖励如下：\n银两: %d\n", name, silver));
                break;
            case kRobbedLost: {
                const std::string fragment = fragmentName(field5);
                if (fragment.empty()) {
                    LOGD("========== lua 中不存在 tid: %d 的物品", field5);
                    return nullptr;
                }
                setText(*robbery,
                        field6 != 0
                            ? format("主公，您遭到了 %s 的掠夺攻击，您的部下虽然奋勇顽抗，还是因实力不济败下阵来，您的%s碎片被抢走了 。", name, fragment.c_str())
                            : format("主公，您遭到了 %s 的掠夺攻击，您的部下虽然奋勇顽抗，还是因实力不济败下阵来，但是您的%s碎片没有被敌人抢走哦 。", name, fragment.c_str()));
                break;
            }
            case kCounterWon:
                setText(*robbery, anySoul != 0
                                      ? format("主公，您之前掠夺的人对您发起了反击，但是他们实力太差，我们轻松击败了他们，还得到战利品呢！\n您获得奖励如下：\n银两: %d\t万能碎片*1", silver)
                                      : format("主公，您之前掠夺的人对您发起了反击，但是他们实力太差，我们轻松击败了他们，还得到战利品呢！\n您获得奖励如下：\n银两: %d\n", silver));
                break;
            case kCounterLost:
                setText(*robbery, format("主公，您之前掠夺的人对您发起了反击，属下猝不及防，被他们得手了，还抢走了银两 %d", field5));
                break;
            default: break;
        }
        return record.release();
    }
    if (record->kind == kRankLost)
        setText(*record, format("主公，属下拼尽全力，还是被 %s 击败，未能保住主公在铜雀台上的排名，主公您已经从第%d名，跌落到第%d名。", name, field6, field5));
    else
        setText(*record, format("主公， %s 妄图抢占您在铜雀台上的排名，但是他们实力实在太差，被我们轻易解决了。您在铜雀台上的排名保持不变。", name));
    return record.release();
}

// The index is ignored because this reader is given a single page. A null page (a failed checked
// transfer) or JSON that is not an array or object fails it.
bool InformationGetter::onGetPage(const std::string* page, int) {
    if (!page) return false;
    const json doc = json::parse(*page, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_structured()) return false;
    GameInfo* info = GameInfo::getInstance();
    // The new-message count restarts from zero on every page.
    info->setNewMessageCountZero();
    // On the home screen the records are only counted and never stored. Any unread one marks new
    // info and makes this page return false.
    const bool home = info->getLastSceneID() == kSceneShouYe;
    bool result = true;
    for (const json& item : doc) {
        if (!item.is_object()) continue;
        const json* kindValue = find(item, "kind");
        if (!kindValue) {
            LOGD("========= 解析失败!");
            // An item with no "kind" key ends the walk at once with true, and earlier items keep
            // their effect.
            return true;
        }
        int32_t kind = -1;
        readInt(item, "kind", kind);
        information* record = get_information_format_by_type(kind, item);
        if (!record) continue;
        if (home) {
            const bool unread = !record->isread;
            delete record;
            if (unread) {
                info->information_set_new_info(true);
                info->newMessageCountPP();
                result = false;
            }
        } else if (info->information_add_or_update(record)) {
            delete record;
        }
    }
    return result;
}

}  // namespace velkor
