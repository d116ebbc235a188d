/*
 * Turns a server error id into what a scene shows. Id 9006 always gives the gold-dialog answer. An
 * id found in the sorted fixed table gives its text, taken either from the row itself or from
 * clientErrorTexts. Any other id, and any row whose client text is still null, gets the default
 * answer of kind Script. scriptErrorText covers that Script case: it fills a large buffer from
 * GameInfo's error lookup, copies the result into a 512-byte notice, and falls back to
 * kUnknownError when the copy comes out empty.
 */
#include "main/ServerErrors.h"

#include <algorithm>
#include <iterator>

#include "data/GameInfo.h"
#include "data/TextField.h"

namespace velkor {

namespace {

// A fixed answer: an entry of the client text table, or a text of its own
// (entry kOwn). Ids of 9003-9127 missing here go to the script, but 9006.
struct FixedError {
    // The search key: the rows must stay in ascending id order, or the lower_bound in
    // serverErrorAnswer can step past a row that is present.
    int id;
    // An index into clientErrorTexts; for example, {9007, 8} shows clientErrorTexts[8]. kOwn means
    // the row's own text is used instead.
    int entry;
    // Read only when entry is kOwn; it is null in every other row.
    const char* text;
};
// -1 is never a valid index into clientErrorTexts, so it can mark the rows that carry their own
// text.
constexpr int kOwn = -1;

// Sorted by id.
constexpr FixedError kFixedErrors[] = {
    {9003, 3, nullptr},  {9007, 8, nullptr},  {9008, 9, nullptr},  {9009, 10, nullptr}, {9010, 11, nullptr},
    {9011, 12, nullptr}, {9013, 14, nullptr}, {9014, 15, nullptr}, {9016, 17, nullptr}, {9017, 18, nullptr},
    {9018, 19, nullptr}, {9019, 20, nullptr}, {9020, 21, nullptr}, {9021, 22, nullptr}, {9022, 23, nullptr},
    {9023, 24, nullptr}, {9024, 25, nullptr}, {9025, 26, nullptr}, {9026, 27, nullptr}, {9027, 28, nullptr},
    {9028, 29, nullptr}, {9029, 30, nullptr}, {9030, 28, nullptr}, {9031, 29, nullptr}, {9032, 33, nullptr},
    {9033, 34, nullptr}, {9034, 35, nullptr}, {9035, 36, nullptr}, {9036, 37, nullptr}, {9037, 38, nullptr},
    {9039, 40, nullptr}, {9040, 41, nullptr}, {9041, 42, nullptr}, {9042, 43, nullptr}, {9043, 44, nullptr},
    {9044, 45, nullptr}, {9045, 46, nullptr}, {9046, kOwn, "已经领取过了"},
    {9048, 91, nullptr}, {9049, 47, nullptr},
    {9052, kOwn, "已经领取"},
    {9053, kOwn, "未达到全三星"},
    {9054, kOwn, "银两不足"},
    {9055, kOwn, "该武将已无法继续进阶"},
    {9056, kOwn, "装备升级失败数据库未知错误"},
    {9057, kOwn, "阵型升级失败数据库未知错误"},
    {9058, kOwn, "装备卡牌没有在背包"},
    {9059, kOwn, "进阶丹不足"},
    {9060, kOwn, "材料不足，无法进阶"},
    {9063, kOwn, "今日摇钱树领取次数用完了"},
    {9064, kOwn, "领取时间未到"},
    {9065, kOwn, "卡牌等级不能超过人物等级"},
    {9066, kOwn, "VIP等级未达到要求"},
    {9067, kOwn, "购买次数超上限"},
    {9068, kOwn, "已领取过，无法多次领取"},
    {9069, kOwn, "未达成领取条件"},
    {9070, kOwn, "数据错误"},
    {9071, kOwn, "当前时间段不能进行boss战斗"},
    {9072, kOwn, "传上来的id不对"},
    {9073, kOwn, "等级未达到要求"},
    {9074, kOwn, "vip等级未达到要求"},
    {9075, kOwn, "今日礼物已经送过了"},
    {9076, kOwn, "今天的奖励已经领取过了"},
    {9077, kOwn, "月卡过期了"},
    {9078, kOwn, "冷却时间未到"},
    {9079, kOwn, "主公，您的声望不足！"},
    {9080, kOwn, "已经达到今天购买上限"},
    {9081, kOwn, "已经达到购买上限"},
    {9082, kOwn, "主公，该礼品码不存在！"},
    {9083, kOwn, "主公，该礼品码已经过期！"},
    {9084, kOwn, "主公，该礼品码的使用次数限制已经达到上限！"},
    {9085, kOwn, "主公，该礼品码不能在该服务器使用！"},
    {9086, kOwn, "主公，该礼品码已经被您使用过了！"},
    {9087, kOwn, "主公，您已经购买过该商品！"},
    {9088, kOwn, "主公，该商品的总购买次数已到上限！"},
    {9089, kOwn, "主公，该商品的单日购买次数已到上限！"},
    {9090, kOwn, "主公，您的声望不足！"},
    {9091, kOwn, "主公，您没有足够的器魂！"},
    {9092, kOwn, "主公，您没有足够的战魂！"},
    {9093, kOwn, "主公，领取条件没有达成！"},
    {9094, kOwn, "主公，已经领取过了！"},
    {9095, kOwn, "主公，领取次数用完！"},
    {9096, kOwn, "主公，不满足星级条件！"},
    {9097, kOwn, "主公，卡牌不存在！"},
    {9098, kOwn, "领取id错误！"},
    {9099, kOwn, "领奖中心没有什么可以领取！"},
    {9100, kOwn, "领奖中心超时！"},
    {9101, kOwn, "铜雀台结算时间！"},
    {9102, kOwn, "重置次数为0！"},
    {9103, kOwn, "生命值不够！"},
    {9105, kOwn, "20层后才能扫荡无限城！"},
    {9106, kOwn, "昵称已经被使用！"},
    {9107, kOwn, "没有这张卡牌！"},
    {9108, kOwn, "超过每日重置次数上限！"},
    {9109, kOwn, "权限不足！"},
    {9110, kOwn, "已经拥有公会！"},
    {9111, kOwn, "操作失败！"},
    {9112, kOwn, "达到最大等级！"},
    {9113, kOwn, "vip等级不够！"},
    {9114, kOwn, "已经拥有军团！"},
    {9115, kOwn, "申请还没有处理！"},
    {9116, kOwn, "申请被拒24H不能申请！"},
    {9117, kOwn, "会长不能退会！"},
    {9118, kOwn, "公会成员已满！"},
    {9119, kOwn, "物资不足！"},
    {9120, kOwn, "没有权限！"},
    {9121, kOwn, "不能修改自己的职位！"},
    {9122, kOwn, "自己不是该军团的成员！"},
    {9123, kOwn, "任命人数超过上限！"},
    {9124, kOwn, "你不是主帅！"},
    {9125, kOwn, "不能踢除主帅！"},
    {9126, kOwn, "操作人已经被退团！"},
    {9127, kOwn, "物资不足！"},
};

// Asked with room to spare, so that the cut to the notice's 512 bytes sees
// where the character it falls in ends.
constexpr std::size_t kScriptAnswerRoom = 4096;
// This size includes the terminating zero, so the notice holds at most 511 bytes of text.
constexpr std::size_t kNoticeRoom = 512;

}  // namespace

ServerErrorAnswer serverErrorAnswer(int errorId) {
    // 9006 is checked before the search and has no row, so it never yields text.
    if (errorId == kErrorNotEnoughGold) return {ServerErrorAnswer::GoldDialog, nullptr};
    const auto* end = std::end(kFixedErrors);
    // The comparator keeps the search on the first row whose id is not below errorId; for example,
    // 9004 lands on the 9007 row.
    const auto* it = std::lower_bound(std::begin(kFixedErrors), end, errorId,
                                      [](const FixedError& e, int id) { return e.id < id; });
    // In that 9004 case the found id differs, so the default Script answer is returned. An id
    // above 9127 runs to end and is handled the same way.
    if (it == end || it->id != errorId) return {};
    // For example, 9046 yields its own text, while 9003 reads clientErrorTexts[3].
    const char* text = it->entry == kOwn ? it->text : clientErrorTexts[it->entry];
    // The client texts are filled at the store's set-up; before it the script answers.
    if (!text) return {};
    return {ServerErrorAnswer::Text, text};
}

std::string scriptErrorText(int errorId) {
    // The string is pre-sized with zeros so the lookup writes into the string's own storage, and
    // the text stays zero-terminated when the script writes less.
    std::string answer(kScriptAnswerRoom, '\0');
    GameInfo::getInstance()->getErrorIDdescription(errorId, answer.data(), answer.size());
    char notice[kNoticeRoom];
    // Because it is given c_str(), copyText sees the answer only up to its first zero byte.
    copyText(notice, answer.c_str(), "error text");
    // An empty copy, such as when the script has no text for the id, becomes kUnknownError.
    return notice[0] != '\0' ? std::string(notice) : std::string(kUnknownError);
}

}  // namespace velkor
