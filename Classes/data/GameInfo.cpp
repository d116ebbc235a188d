/*
 * Holds the game client's session state in one lazily created GameInfo singleton. The state covers
 * the player, the general, equip, formation and skill card stores with their chosen-material sets,
 * the item bag and its filters, a bounded scene history for back navigation, a card upgrade state
 * machine, the server list, and the battle playback tree. It also keeps messages, friends, task
 * statuses, world boss timing and shop data. Setters and add methods fill this state, and getters
 * answer by index or key, often with a shared empty record when the index is out of range.
 * getInstance must run before CLocalInfo::getInstance returns anything but null, and init fills
 * the battle speeds, bag filters and the global error text table. The name-resolver values are the
 * only state here kept behind a mutex, in a separate heap record.
 */
#include "data/GameInfo.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCUserDefault.h"
#include "data/GoodsKinds.h"
#include "data/StoreLinks.h"
#include "data/TextField.h"
#include "tcpengine/http/WebService.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

// Every slot stays null until init copies the fixed message texts into it.
const char* g_clientErrorText[kClientErrorTextCount] = {};
// Five flags, set back to zero by both init and clearSceneID.
int32_t g_oncePerSessionFlags[5] = {};
int32_t g_activeFirstOpenDay = 8;

namespace {

// Created by GameInfo::getInstance and freed by destroyInstance, and shared with
// CLocalInfo::getInstance, which never creates it.
GameInfo* s_instance = nullptr;

// The fixed client message texts, by index. Indexes 29 and 32, and 55 and
// 87, hold the same text; 74 and 83 keep a trailing blank, 66 and 82 a
// doubled one.
constexpr const char* kClientErrorTexts[kClientErrorTextCount] = {
    "本地网络出问题", "客户端数据异常", "数据库出问题", "相同idx的用户已经登录", "相同昵称已经有了",
    "内存池满了，服务器内存用完了", "数据库里面数据没有查找", "用户没有足够的金钱", "用户的经验已经满了",
    "用户的武将背包已经满了", "升级的武将不存在", "被吃的武将卡牌不存在", "玩家不存在", "系统有问题",
    "阵型pos有问题,不能站人", "该装备已经被装备了", "客户端传上来的参数有问题", "卡牌的经验等级还没有满",
    "技能没有在背包中", "技能已经被装备了", "上阵武将已经达到最大上阵人数", "上阵武将只剩下一个了，不能卸下",
    "玩家玩这个关卡的等级不够", "玩家玩这个关卡的体力不够", "玩家玩这个关卡的背包不够",
    "玩家玩这个关卡的次数不够", "玩家的最大关卡数量不对", "卡牌没有在背包中", "被进化武将卡牌不存在",
    "被进化武将等级或者经验不够", "材料不足，无法进阶", "被进化装备卡牌不存在", "被进化武将等级或者经验不够",
    "武将卡牌没有在背包", "装备卡牌没有在背包", "老的装备卡牌没有被武将装备", "老的技能卡牌没有被武将装备",
    "老的阵型卡牌玩家没有使用", "卡牌已经满经验满等级", "道具数量不够", "成就还未完成", "卡牌碎片不够",
    "掠夺碎片的玩家在免战时间内", "掠夺碎片的玩家精力值不够", "掠夺方等级不够", "被掠夺方在免战期间",
    "这位玩家已经被掠夺的够多了，请您放过他吧。", "主公，已经达到每日上限次数，请明日再来。",
    "客户端版本过低。", "目前暂未开通此功能", "银两不够了", "当前没有卡片可用", "提示", "星级比最大星级大",
    "不可卸下 阵型中至少有一个上阵武将", "超出当前允许最大上阵人数", "星级有问题", "BUG",
    "满级满经验不可进化", "请选择材料卡", "有负值", "本地error", "不能卸下", "体力值不足",
    "最大只能操作90张卡牌", "当前没有选择卡片", "不可卸下  提示", "请选择材料 提示", "没有可进化的装备卡片",
    "没有可进化的武将卡片", "昵称不能为空", "昵称不能含有空格", "输入的昵称过长", "昵称不合法", "等级不够 ",
    "钱不够 提示", "请选择材料卡牌", "请选择目标卡牌", "满级满经验 提示", "请选择进化卡牌 提示",
    "请先选择要升级的类型", "材料卡不足 提示", "银两不足  提示", "登陆成功 ", "登录失败", "等级不够无法解锁",
    "这个位置不可站人", "超出当前允许最大上阵人数", "暂未开放，敬请期待", "5级开放掠夺", "10级开放铜雀台",
    "玩家的精力值不够",
};

// std::time gives seconds since the epoch, narrowed here to 32 bits.
int32_t nowSeconds() { return static_cast<int32_t>(std::time(nullptr)); }

// The clock plus a span from the server, held at the ends of the 32-bit range.
int32_t secondsFromNow(int seconds) {
    // The sum is taken in 64 bits so that a large span cannot overflow before the clamp. For
    // example, a clock of 2,000,000,000 plus 500,000,000 gives 2,500,000,000, which is held at
    // INT32_MAX (2,147,483,647).
    const int64_t end = int64_t{nowSeconds()} + seconds;
    return static_cast<int32_t>(std::clamp<int64_t>(end, INT32_MIN, INT32_MAX));
}

// The shared empty record a store answers for an index beyond its end.
template <typename T>
T* emptyRecord() {
    // One function-local record for each T, shared by every caller. Anything written through the
    // returned pointer stays in it and shows in later out-of-range answers.
    static T record;
    return &record;
}

template <typename Store, typename Record>
Record* byIndexOrEmpty(Store& store, unsigned index) {
    // The range check comes first, so the store is never asked for a row it lacks. With three
    // cards, index 3 returns the empty record, never null.
    return index < store.size() ? store.getByIndex(index) : emptyRecord<Record>();
}

// The chosen-material family, written once for the three card kinds.
template <typename Store, typename Chosen>
void chooseCard(Store& store, Chosen& chosen, unsigned index) {
    // An out-of-range index chooses nothing.
    if (index >= store.size()) return;
    auto* card = store.getByIndex(index);
    // The set is keyed by gid, and emplace leaves an existing entry alone. Choosing the same card
    // twice therefore keeps the first copy taken.
    chosen.emplace(card->gid, *card);
}

template <typename Store, typename Chosen>
void unchooseCard(Store& store, Chosen& chosen, unsigned index) {
    // The card is removed by its gid. An out-of-range index, or a gid not chosen, changes nothing.
    if (index < store.size()) chosen.erase(store.getByIndex(index)->gid);
}

template <typename Store, typename Chosen>
bool isCardChosen(Store& store, const Chosen& chosen, unsigned index) {
    // This is false for an out-of-range index as well as for a card that was never chosen.
    return index < store.size() && chosen.count(store.getByIndex(index)->gid) != 0;
}

template <typename Store, typename Chosen>
int chosenGids(Store& store, const Chosen& chosen, int* out, int n) {
    // A null buffer writes nothing and reports 0.
    if (!out) return 0;
    int written = 0;
    // Entries are written in the chosen container's own iteration order, and at most n of them.
    for (const auto& [gid, card] : chosen) {
        if (written >= n) break;
        typename Chosen::mapped_type* stored = nullptr;
        // Each chosen gid is looked up again in the store. A chosen card no longer in the store is
        // written as 0 but still counted.
        out[written++] = store.getByKey(&stored, gid) ? stored->gid : 0;
    }
    return written;
}

template <typename Chosen, typename CardEx>
void setChosen(Chosen& chosen, CardEx* const* cards, int n) {
    // The old set is dropped even when the new array is null or n is zero, so those calls leave
    // the set empty.
    chosen.clear();
    for (int i = 0; i < n; ++i)
        if (cards && cards[i]) chosen.emplace(cards[i]->gid, *cards[i]);
}

template <typename Store, typename Chosen>
void restoreChosen(Store& store, Chosen& chosen) {
    // Every chosen copy is put back at the front of the store under its gid, in the chosen set's
    // order.
    for (auto& [gid, card] : chosen) store.addValueToFront(gid, card);
}

}  // namespace

// ---- life ----

int GameInfo::runningSceneId() { return velkor::StoreLinks::runningSceneId(); }

// Returns the pointer as it is, so it stays null until GameInfo::getInstance has run once.
velkor::CLocalInfo* velkor::CLocalInfo::getInstance() { return s_instance; }

GameInfo* GameInfo::getInstance() {
    // Built on the first call, and the same object is returned afterwards.
    if (!s_instance) s_instance = new GameInfo();
    return s_instance;
}

void GameInfo::destroyInstance() {
    // After this the next getInstance builds a fresh object with default state. References taken
    // earlier must not be used again.
    delete s_instance;
    s_instance = nullptr;
}

GameInfo::GameInfo() {
    // -1 marks an empty slot, the same value getBossHarmId returns for an out-of-range n.
    std::fill(std::begin(m_bossHarmIds), std::end(m_bossHarmIds), -1);
}

GameInfo::~GameInfo() = default;

void GameInfo::init() {
    m_battleCardInfo.setStateTeam();
    // Clears the once-per-session flags at every init.
    std::fill(std::begin(g_oncePerSessionFlags), std::end(g_oncePerSessionFlags), 0);
    // Builds four speeds with ids 1 to 4 and factors 1.5, 2.0, 2.5 and 3.0. For example, i = 2
    // gives {3, 2.5}.
    for (int i = 0; i < 4; ++i) m_battleSpeeds[i] = BattleSpeed{i + 1, static_cast<float>(1.5 + 0.5 * i)};
    // The active speed starts at the first entry, the slowest.
    m_battleSpeed = m_battleSpeeds[0];
    // Slots 0 to 6 hold their own index plus one when shown, the form setBagFilter keeps. Slots 7
    // and 8 hold raw values, and slot 8 is read by addBattleEquipToStore, where 1 lets only equip
    // kind 1 through.
    static constexpr uint8_t kFilters[9] = {1, 2, 3, 4, 5, 6, 7, 1, 1};
    std::copy(std::begin(kFilters), std::end(kFilters), m_bagFilters);
    m_bagContent = 7;
    // Copies pointers only, so the global table points at the fixed texts above.
    std::copy(std::begin(kClientErrorTexts), std::end(kClientErrorTexts), g_clientErrorText);
    setDrawCardTime(0, 0, 0);
}

// ---- scalar state ----

void GameInfo::changeBattleSpeed() {
    // Steps to the next speed first, then wraps if the player's level and VIP rank do not allow
    // it.
    ++m_battleSpeedIndex;
    const int level = m_playerInfo.level;
    const bool vip = m_playerInfo.vip >= 1;
    struct Row { int allowed; const char* hint; };
    Row row;
    // The allowed count rises with level and with VIP 1 or higher. Level 12 without VIP allows 2
    // speeds: index 0 goes to 1 (the x2 speed), and the next call goes to 2, which wraps to 0 and
    // shows that row's hint. A VIP player at level 30 or above has no hint, since all four speeds
    // are open.
    if (level < 5)
        row = vip ? Row{2, "升到5级可解锁X3速度！"} : Row{1, "升到5级或VIP 1级可解锁X2速度！"};
    else if (level < 30)
        row = vip ? Row{3, "升到30级可解锁X4速度！"} : Row{2, "升到30级或VIP 1级可解锁X3速度！"};
    else
        row = vip ? Row{4, nullptr} : Row{3, "升到VIP 1级可解锁X4速度！"};
    // Also pulls back an index that was valid before the player's level or VIP rank dropped.
    if (m_battleSpeedIndex >= row.allowed) m_battleSpeedIndex = 0;
    // Wrapping early tells the player what unlocks the next speed.
    if (m_battleSpeedIndex == 0 && row.hint) {
        velkor::StoreLinks::showNotice(row.hint);
    }
    // Copies the chosen entry, so m_battleSpeed does not follow later changes to the table.
    m_battleSpeed = m_battleSpeeds[m_battleSpeedIndex];
}

void GameInfo::setYueKaInfo(int v0, int v1, int v2, int v3, int v4, int v5, int v6) {
    // Stores the seven values in argument order. getYueKaInfo copies all seven back, so its buffer
    // needs room for seven ints.
    const int32_t values[7] = {v0, v1, v2, v3, v4, v5, v6};
    std::copy(std::begin(values), std::end(values), m_yueKa);
}

void GameInfo::getYueKaInfo(int* out) {
    if (out) std::copy(std::begin(m_yueKa), std::end(m_yueKa), out);
}

int GameInfo::calcRecoverValue(int elapsed, int secondsPerPoint, int cap, int current) {
    // A value already at or above the cap is returned unchanged, even when it is over the cap.
    if (current >= cap) return current;
    // A zero or negative rate would divide by zero or run backwards, so no recovery is given.
    if (secondsPerPoint <= 0) return current;
    const int gained = elapsed / secondsPerPoint;
    // Comparing the room left with the gain keeps current + gained from being formed past the cap.
    // With elapsed 650, 300 seconds per point, cap 100 and current 98, the gain is 2 and the room
    // is 2, so the answer is 98 + 2 = 100. With current 99 the room is 1, which is less than 2, so
    // the answer is the cap, 100.
    return cap - current < gained ? cap : current + gained;
}

// Scales the extra height reported by StoreLinks by ratio.
float GameInfo::getAdaptOffsetX(float ratio) { return ratio * velkor::StoreLinks::adaptExtraHeight(); }

int GameInfo::getAdaptMarginX() { return static_cast<int>(velkor::StoreLinks::adaptOffsetX()); }

int GameInfo::setAdaptType() { return velkor::StoreLinks::useGuideAdaptType(); }

cocos2d::CCSize GameInfo::getFrameSize() {
    cocos2d::CCEGLView* view = cocos2d::CCDirector::sharedDirector()->getOpenGLView();
    // With no OpenGL view yet, a zero size is returned.
    return view ? view->getFrameSize() : cocos2d::CCSize();
}

bool GameInfo::getGameServerTime(std::tm& out) const {
    out = m_serverTime;
    // A tm_year of 0 is taken to mean the server time was never set, so the copy is made but
    // reported as unusable.
    return m_serverTime.tm_year != 0;
}

// ---- template fills ----

namespace {

// Fills from the scripts, or with the kind's default values when the scripts
// do not know the template.
template <typename CardEx>
int filledOrDefault(int queryResult, CardEx& card, int tid) {
    // A zero query result passes through as success. Any other result fills the kind's default
    // values and reports 1.
    if (queryResult == 0) return 0;
    velkor::fillDefaultCard(card, tid);
    return 1;
}

}  // namespace

// The fields are written before the query so that the default fill still has tid, star, level and
// degree.
int GameInfo::getGeneralCardInfo(velkor::GeneralCardEx& card, int tid, int star, int level, int upclass) {
    card.tid = static_cast<int16_t>(tid);
    card.star = static_cast<int16_t>(star);
    // Level 0 is stored as 1, and card.level rather than the raw argument is passed on. A request
    // for level 0 therefore queries level 1.
    card.level = static_cast<int16_t>(level == 0 ? 1 : level);
    card.degree = static_cast<int16_t>(upclass);
    return filledOrDefault(getGeneralInfoClient(card, tid, star, card.level, upclass), card, tid);
}

int GameInfo::getEquipCardInfo(velkor::EquipCardEx& card) {
    // Uses the tid, star and level already in the card, so the caller must set them first.
    return filledOrDefault(getEquipmentInfo(card, card.tid, card.star, card.level), card, card.tid);
}

int GameInfo::getEquipCardInfoByTid(velkor::EquipCardEx& card, int tid, int star) {
    card.tid = static_cast<int16_t>(tid);
    card.star = static_cast<int16_t>(star);
    // Lookups by template always start at level 1.
    card.level = 1;
    return getEquipCardInfo(card);
}

int GameInfo::getFormationCardInfo(velkor::FormationCardEx& card) {
    return filledOrDefault(getFormationInfo(card, card.tid, card.level), card, card.tid);
}

int GameInfo::getFormationCardInfoByTid(velkor::FormationCardEx& card, int tid) {
    // Lookups by template always use level 1.
    return filledOrDefault(getFormationInfo(card, tid, 1), card, tid);
}

int GameInfo::getSkillCardInfo(velkor::SkillCardEx& card) {
    return filledOrDefault(getSkillInfo(card, card.tid, card.level), card, card.tid);
}

int GameInfo::getSkillCardInfoByTid(velkor::SkillCardEx& card, int tid) {
    // Skill lookups by template use level 0, unlike getSkillCardInfo, which passes the card's
    // level.
    return filledOrDefault(getSkillInfo(card, tid, 0), card, tid);
}

void GameInfo::getGeneralLargeImageByTid(char* out, int tid, int star) {
    if (!out) return;
    velkor::GeneralCardEx card;
    // A temporary card at level 0 (stored as 1) and degree 0, filled from the scripts or with
    // defaults.
    getGeneralCardInfo(card, tid, star, 0, 0);
    // The field's size is passed as the limit, so out must hold at least that many bytes.
    velkor::copyText(out, sizeof card.general_large_image, card.general_large_image, "general large image");
}

// ---- card stores ----

bool GameInfo::addGeneralCard(const GeneralCardClint& card) {
    // The gid is recorded as new even when addValue refuses the card.
    m_newCardGids.push_back(card.gid);
    return m_generalStore.addValue(card.gid, card);
}

GeneralCardClint* GameInfo::getGeneralCardByIndex(unsigned index) {
    return byIndexOrEmpty<decltype(m_generalStore), GeneralCardClint>(m_generalStore, index);
}

void GameInfo::getGeneralCardExByIndex(velkor::GeneralCardEx& out, unsigned index) {
    // Only the base part is copied from the store; the addition and fate data are then rebuilt on
    // the full card.
    static_cast<GeneralCardClint&>(out) = *getGeneralCardByIndex(index);
    calcGeneralAddition(out);
    getFateinfo(out, out.tid);
}

int GameInfo::getGeneralCardShowCount() {
    int shown = 0;
    int hidden = 0;
    // Counts the generals on the battle team by whether their star's bag filter slot is off. Star
    // 1 reads slot 0, and a star outside 1 to 9 reads -1, which counts as shown.
    for (unsigned i = 0; i < m_battleCardInfo.getBattleComposeSize(); ++i) {
        if (getBagFilter(m_battleCardInfo.getBattleComposeByIndex(i).general.star - 1) == 0)
            ++hidden;
        else
            ++shown;
    }
    const int last = getLastSceneID();
    // In sell mode, in the ShengJi scene, or when coming from ZhengFa, shown team generals are
    // left out of the count. With a total of 20 and a team of 5 that has 2 filtered out, the
    // result here is 17, after ShengJie it is 20, and otherwise it is 22.
    if (m_sellFlag || runningSceneId() == kSceneShengJi || last == kSceneZhengFa) return m_generalTotal - shown;
    if (last == kSceneShengJie) return m_generalTotal;
    return m_generalTotal + hidden;
}

int GameInfo::getFormationCardShowCount() {
    // The same rule for the one formation in use. With a total of 6, a shown formation gives 5 or
    // 6, and a filtered one gives 6 or 7.
    const bool inUseShown = getBagFilter(m_currentFormation.star - 1) != 0;
    if (m_sellFlag || runningSceneId() == kSceneShengJi || getLastSceneID() == kSceneZhengFa)
        return inUseShown ? m_formationTotal - 1 : m_formationTotal;
    return inUseShown ? m_formationTotal : m_formationTotal + 1;
}

void GameInfo::setGeneralAddition(int gid, const GeneralAddition& addition) {
    GeneralCardClint* card = nullptr;
    // An unknown gid is ignored.
    if (m_generalStore.getByKey(&card, gid)) card->bonus = addition;
}

void GameInfo::sortGeneralCard() {
    // Zero or one card needs no sort.
    if (m_generalStore.size() <= 1) return;
    m_generalStore.sortVectovMap([](const auto& a, const auto& b) {
        // Stars are compared as unsigned 16-bit values, so a negative star sorts after every
        // positive one. The order is ascending by star, then by level.
        const auto starA = static_cast<uint16_t>(a->second.star), starB = static_cast<uint16_t>(b->second.star);
        if (starA != starB) return starA < starB;
        return a->second.level < b->second.level;
    });
}

void GameInfo::addAllBattleCardToStore() {
    // Goes through both the battle team and the little friends, adding each member's general
    // through addGeneralCard, so their gids also join the new-card list.
    for (auto* team : {&m_battleCardInfo, &m_littleFriends})
        for (unsigned i = 0; i < team->getBattleComposeSize(); ++i)
            addGeneralCard(team->getBattleComposeByIndex(i).general);
}

bool GameInfo::addEquipCard(const EquipCardClient& card) {
    m_newCardGids.push_back(card.gid);
    return m_equipStore.addValue(card.gid, card);
}

EquipCardClient* GameInfo::getEquipCardByIndex(unsigned index) {
    return byIndexOrEmpty<decltype(m_equipStore), EquipCardClient>(m_equipStore, index);
}

void GameInfo::getEquipCardExByIndex(velkor::EquipCardEx& out, unsigned index) {
    static_cast<EquipCardClient&>(out) = *getEquipCardByIndex(index);
    getEquipCardInfo(out);
}

void GameInfo::setEquipCardStatus(int gid, int value) {
    EquipCardClient* card = nullptr;
    if (m_equipStore.getByKey(&card, gid)) card->status = value;
}

void GameInfo::addBattleEquipToStore() {
    // Slot 8 picks the team equips to add. Values 1 to 6 match one kind exactly, 9 takes kinds up
    // to 3, 10 takes kinds above 3, and any other value adds none. For example, a filter of 9 adds
    // kinds 1, 2 and 3.
    const int filter = m_bagFilters[8];
    auto passes = [filter](int kind) {
        if (filter >= 1 && filter <= 6) return kind == filter;
        if (filter == 9) return kind <= 3;
        if (filter == 10) return kind > 3;
        return false;
    };
    for (unsigned i = 0; i < m_battleCardInfo.getBattleComposeSize(); ++i)
        for (const auto& equip : m_battleCardInfo.getBattleComposeByIndex(i).equips)
            if (passes(equip.kind)) addEquipCard(equip);
}

bool GameInfo::addFormationCard(const FormationCardClient& card) {
    m_newCardGids.push_back(card.gid);
    return m_formationStore.addValue(card.gid, card);
}

FormationCardClient* GameInfo::getFormationCardByIndex(unsigned index) {
    return byIndexOrEmpty<decltype(m_formationStore), FormationCardClient>(m_formationStore, index);
}

void GameInfo::getFormationCardExByIndex(velkor::FormationCardEx& out, unsigned index) {
    static_cast<FormationCardClient&>(out) = *getFormationCardByIndex(index);
    getFormationCardInfo(out);
}

void GameInfo::setCurrentFormationCard(const FormationCardClient& card) {
    // Copies the base part, then rebuilds the template fields for the new tid and level.
    static_cast<FormationCardClient&>(m_currentFormation) = card;
    getFormationCardInfo(m_currentFormation);
}

void GameInfo::setSkillCardStatus(int gid, int value) {
    SkillCardClient* card = nullptr;
    if (m_skillStore.getByKey(&card, gid)) card->status = value;
}

int GameInfo::getNewCardGid(int* out) const {
    // Writes every recorded gid with no limit, so out must hold as many entries as the returned
    // count. Calling first with null gives that count.
    if (out) std::copy(m_newCardGids.begin(), m_newCardGids.end(), out);
    return static_cast<int>(m_newCardGids.size());
}

velkor::GeneralCardEx* GameInfo::getDrawCardResultByIndex(unsigned index) {
    return byIndexOrEmpty<decltype(m_drawCardResults), velkor::GeneralCardEx>(m_drawCardResults, index);
}

// ---- bag, items, filters ----

void GameInfo::setSellDlgInfo(const int* values) {
    // Reads exactly six values from the array.
    if (values) std::copy(values, values + 6, m_sellDlg);
}

void GameInfo::clearSellDlgInfo() { std::fill(std::begin(m_sellDlg), std::end(m_sellDlg), 0); }

void GameInfo::fillOwned(velkor::ToolInfo& tool) {
    // A tool missing from the bag reports a count of 0 and keeps whatever state values the record
    // already had.
    auto it = m_bag.find(tool.tool_tid);
    if (it == m_bag.end()) {
        tool.ownedCount = 0;
        return;
    }
    tool.ownedCount = it->second.count;
    tool.ownedState1 = it->second.state1;
    tool.ownedState2 = it->second.state2;
}

// true counts script row 1's template list, and false counts the tools the player owns.
int GameInfo::getToolCount(bool allTemplates) { return allTemplates ? getpropscount(1) : getOwnedToolCount(); }

int GameInfo::getShopToolCount() { return getpropscount(2); }

int GameInfo::getToolInfoByIndex(velkor::ToolInfo& out, int index, bool allTemplates) {
    if (allTemplates) {
        // Template rows are read 1-based, so index 0 reads row 1.
        if (getpropsbyindex(index + 1, out) == -1) return -1;
    } else {
        // Owned tools are indexed 0-based into the owned-id list, after a range check.
        if (index < 0 || index >= getOwnedToolCount()) return -1;
        if (getPropsInfoByTid(getOwnedToolId(static_cast<unsigned>(index)), out) == -1) return -1;
    }
    // On success the ToolInfo also carries the owned count and states from the bag.
    fillOwned(out);
    return 0;
}

// The item script has one template list; the shop and VIP pages read it
// by the same row index.
int GameInfo::getShopToolInfoByIndex(velkor::ToolInfo& out, int index) { return getToolInfoByIndex(out, index, true); }

int GameInfo::getVipToolInfoByIndex(velkor::ToolInfo& out, int index) { return getToolInfoByIndex(out, index, true); }

int GameInfo::getToolInfoByTid(velkor::ToolInfo& out, int id) {
    if (getPropsInfoByTid(id, out) == -1) return -1;
    fillOwned(out);
    return 0;
}

int GameInfo::getOwnedToolCount() const {
    // Kind 0 of m_toolIdsByKind is the list of owned tool ids, kept by updateToolNum.
    auto it = m_toolIdsByKind.find(0);
    return it == m_toolIdsByKind.end() ? 0 : static_cast<int>(it->second.size());
}

int16_t GameInfo::getOwnedToolId(unsigned index) const {
    auto it = m_toolIdsByKind.find(0);
    // An id of 0 is returned for a missing list or an index past its end.
    if (it == m_toolIdsByKind.end() || index >= it->second.size()) return 0;
    return it->second[index];
}

ToolOnlineInfo& GameInfo::getToolOnlineInfo(int id) {
    auto it = m_bag.find(static_cast<int16_t>(id));
    // An unknown id answers the shared empty record, so writes through the returned reference
    // change that record for every later miss.
    return it == m_bag.end() ? *emptyRecord<ToolOnlineInfo>() : it->second;
}

void GameInfo::updateToolNum(int id, int count, int state1, int state2) {
    // The id is narrowed to 16 bits, as the bag's key.
    const auto key = static_cast<int16_t>(id);
    // operator[] creates the entry if needed, so a count of 0 still leaves a record in the bag.
    ToolOnlineInfo& entry = m_bag[key];
    // A negative state means the stored state is kept.
    if (state1 >= 0) entry.state1 = static_cast<int16_t>(state1);
    if (state2 >= 0) entry.state2 = static_cast<int16_t>(state2);
    entry.count = count;
    auto& owned = m_toolIdsByKind[0];
    auto listed = std::find(owned.begin(), owned.end(), key);
    // The owned list gains the id once when the count turns nonzero and loses it when the count
    // reaches 0, so it always matches the nonzero entries set through here.
    if (count != 0 && listed == owned.end()) owned.push_back(key);
    if (count == 0 && listed != owned.end()) owned.erase(listed);
}

ToolOnlineInfo& GameInfo::addToolCount(int id) {
    const auto key = static_cast<int16_t>(id);
    auto it = m_bag.find(key);
    if (it != m_bag.end()) {
        // An existing entry gains one in both count and state2.
        ++it->second.count;
        ++it->second.state2;
        return it->second;
    }
    // A new entry starts as {1, 0, 1}. This path does not add the id to the owned list.
    return m_bag[key] = ToolOnlineInfo{1, 0, 1};
}

void GameInfo::clearToolCounts() {
    m_bag.clear();
    // Clears the owned-id lists along with the bag, so both start again empty.
    m_toolIdsByKind.clear();
}

// Records a tool use to settle later with applyPendingUseTool.
void GameInfo::setPendingUseTool(int id, int count) {
    m_pendingToolId = static_cast<int16_t>(id);
    m_pendingToolCount = count;
}

bool GameInfo::applyPendingUseTool() {
    // Nothing is pending unless both the id and the count are positive.
    if (m_pendingToolId <= 0 || m_pendingToolCount <= 0) return false;
    // The bag count becomes the pending count less one, keeping both states. A pending count of 3
    // stores 2, and a pending count of 1 stores 0, which drops the tool from the owned list.
    updateToolNum(m_pendingToolId, m_pendingToolCount - 1, -1, -1);
    m_pendingToolId = 0;
    m_pendingToolCount = 0;
    return true;
}

// -1 marks an index outside the nine slots.
int GameInfo::getBagFilter(int index) const { return (index >= 0 && index < 9) ? m_bagFilters[index] : -1; }

void GameInfo::setBagFilter(int index, int value) {
    // Slots 0 to 6 store index plus one when on and 0 when off, so setBagFilter(2, 1) stores 3.
    // Slots 7 and 8 take the value as it is, truncated to 8 bits. Other indexes are ignored.
    if (index >= 0 && index <= 6)
        m_bagFilters[index] = value != 0 ? static_cast<uint8_t>(index + 1) : 0;
    else if (index == 7 || index == 8)
        m_bagFilters[index] = static_cast<uint8_t>(value);
}

void GameInfo::setBagFilterBackup(int index, int value) {
    // The backup stores raw values for all nine slots, without the index-plus-one form.
    if (index >= 0 && index < 9) m_bagFilterBackup[index] = static_cast<uint8_t>(value);
}

int GameInfo::getBagFilterBackup(int index) const {
    return (index >= 0 && index < 9) ? m_bagFilterBackup[index] : -1;
}

void GameInfo::setSmeltingArr(int index, int value) {
    // Six slots; other indexes are ignored.
    if (index >= 0 && index < 6) m_smeltingArr[index] = value;
}

void GameInfo::clearSmeltingArr() { std::fill(std::begin(m_smeltingArr), std::end(m_smeltingArr), 0); }

void GameInfo::removeSelectedCard(unsigned index) {
    // Only the first matching index is removed.
    auto it = std::find(m_selectedCards.begin(), m_selectedCards.end(), index);
    if (it != m_selectedCards.end()) m_selectedCards.erase(it);
}

int GameInfo::getSelectedCard(unsigned* out, int n) const {
    // n is clamped to the list size, and a negative n gives 0.
    const int count = std::max(0, std::min(n, static_cast<int>(m_selectedCards.size())));
    if (out) std::copy_n(m_selectedCards.begin(), count, out);
    return count;
}

template <typename Store>
int GameInfo::selectedGids(Store& store, int* out, int n) const {
    if (!out) return 0;
    const int count = std::max(0, std::min(n, static_cast<int>(m_selectedCards.size())));
    for (int i = 0; i < count; ++i) {
        const unsigned index = m_selectedCards[i];
        // An index no longer in the store is written as gid 0.
        out[i] = index < store.size() ? store.getByIndex(index)->gid : 0;
    }
    return count;
}

int GameInfo::getSelectedGeneralGid(int* out, int n) { return selectedGids(m_generalStore, out, n); }
int GameInfo::getSelectedEquipGid(int* out, int n) { return selectedGids(m_equipStore, out, n); }
int GameInfo::getSelectedFormationGid(int* out, int n) { return selectedGids(m_formationStore, out, n); }

// The three card kinds share the templates above, each with its own store and chosen set.
void GameInfo::chooseGeneralCard(unsigned index) { chooseCard(m_generalStore, m_chosenGenerals, index); }
void GameInfo::unchooseGeneralCard(unsigned index) { unchooseCard(m_generalStore, m_chosenGenerals, index); }
bool GameInfo::isGeneralCardChosen(unsigned index) { return isCardChosen(m_generalStore, m_chosenGenerals, index); }
int GameInfo::getChosenGeneralCard(int* out, int n) { return chosenGids(m_generalStore, m_chosenGenerals, out, n); }
void GameInfo::setChosenGeneralCard(velkor::GeneralCardEx* const* cards, int n) { setChosen(m_chosenGenerals, cards, n); }
void GameInfo::restoreChosenGeneralCard() { restoreChosen(m_generalStore, m_chosenGenerals); }

void GameInfo::chooseEquipCard(unsigned index) { chooseCard(m_equipStore, m_chosenEquips, index); }
void GameInfo::unchooseEquipCard(unsigned index) { unchooseCard(m_equipStore, m_chosenEquips, index); }
bool GameInfo::isEquipCardChosen(unsigned index) { return isCardChosen(m_equipStore, m_chosenEquips, index); }
int GameInfo::getChosenEquipCard(int* out, int n) { return chosenGids(m_equipStore, m_chosenEquips, out, n); }
void GameInfo::setChosenEquipCard(velkor::EquipCardEx* const* cards, int n) { setChosen(m_chosenEquips, cards, n); }
void GameInfo::restoreChosenEquipCard() { restoreChosen(m_equipStore, m_chosenEquips); }

void GameInfo::chooseFormationCard(unsigned index) { chooseCard(m_formationStore, m_chosenFormations, index); }
void GameInfo::unchooseFormationCard(unsigned index) { unchooseCard(m_formationStore, m_chosenFormations, index); }
bool GameInfo::isFormationCardChosen(unsigned index) { return isCardChosen(m_formationStore, m_chosenFormations, index); }
int GameInfo::getChosenFormationCard(int* out, int n) { return chosenGids(m_formationStore, m_chosenFormations, out, n); }
void GameInfo::setChosenFormationCard(velkor::FormationCardEx* const* cards, int n) { setChosen(m_chosenFormations, cards, n); }
void GameInfo::restoreChosenFormationCard() { restoreChosen(m_formationStore, m_chosenFormations); }

// ---- scene history and upgrade states ----

void GameInfo::pushSceneID(int id) {
    // popSceneID sets this flag so that the push made by the scene being returned to adds nothing.
    // The flag is used up by that one push.
    if (m_backStep) {
        // The scene a back step enters is already in the history.
        m_backStep = false;
        return;
    }
    // Pushing the scene already on top adds nothing.
    if (!m_sceneHistory.empty() && m_sceneHistory.back().id == id) return;
    m_sceneHistory.push_back(SCENE_ID{id, 0, {}});
    // The history keeps at most kSceneHistoryMax entries and drops the oldest.
    if (m_sceneHistory.size() > static_cast<std::size_t>(kSceneHistoryMax)) m_sceneHistory.pop_front();
}

int GameInfo::popSceneID() {
    // The flag is set even when the history is empty, so the next push is skipped in either case.
    // The return is 1 for an empty history and 0 when an entry was popped.
    m_backStep = true;
    m_poppedScene.reset();
    if (m_sceneHistory.empty()) return 1;
    // The popped entry is kept so that undoPopSceneID can put it back with its param and values.
    m_poppedScene = m_sceneHistory.back();
    m_sceneHistory.pop_back();
    return 0;
}

void GameInfo::undoPopSceneID() {
    m_backStep = false;
    // Nothing is pushed if the last pop found an empty history.
    if (m_poppedScene) m_sceneHistory.push_back(*m_poppedScene);
    m_poppedScene.reset();
}

// kSceneNone stands for an empty history.
int GameInfo::getLastSceneID() const { return m_sceneHistory.empty() ? kSceneNone : m_sceneHistory.back().id; }

void GameInfo::setSceneParam(int value) {
    if (m_sceneHistory.empty()) return;
    m_sceneHistory.back().param = value;
    // Setting param 0 also clears the entry's extra values.
    if (value == 0) m_sceneHistory.back().values.clear();
}

int GameInfo::getSceneParam() const { return m_sceneHistory.empty() ? 0 : m_sceneHistory.back().param; }

void GameInfo::addSceneParamValue(int value) {
    if (!m_sceneHistory.empty()) m_sceneHistory.back().values.push_back(value);
}

int GameInfo::getSceneParamValue(unsigned index) const {
    // Returns 0 for an empty history or an index past the values.
    if (m_sceneHistory.empty() || index >= m_sceneHistory.back().values.size()) return 0;
    return m_sceneHistory.back().values[index];
}

void GameInfo::clearCardStores(bool keepSelection) {
    // The selection is cleared before the four stores are, unless the caller asks to keep it.
    if (!keepSelection) clearSelectedCard();
    clearGeneralCard();
    clearEquipCard();
    clearSkillCard();
    clearFormationCard();
}

void GameInfo::clearSceneID() {
    m_sceneHistory.clear();
    m_poppedScene.reset();
    // Also resets the once-per-session flags, the same way init does.
    std::fill(std::begin(g_oncePerSessionFlags), std::end(g_oncePerSessionFlags), 0);
}

void GameInfo::unloadEffectFiles() {
    // Unloads each recorded effect file, then forgets the list.
    for (const std::string& file : m_effectFiles) velkor::StoreLinks::unloadEffect(file.c_str());
    m_effectFiles.clear();
}

void GameInfo::setUpdateGeneralCard(const GeneralCard& card) {
    // Unlike the equip and formation setters, this leaves the upgrade state alone.
    static_cast<GeneralCard&>(m_updateGeneral) = card;
    calcGeneralAddition(m_updateGeneral);
    getFateinfo(m_updateGeneral, m_updateGeneral.tid);
}

void GameInfo::setUpdateEquipCard(const EquipCard& card) {
    static_cast<EquipCard&>(m_updateEquip) = card;
    getEquipCardInfo(m_updateEquip);
    // Marks a fresh upgrade target. getUpdateEquipCard moves JustSet to Idle, and
    // setAutoUpdateList accepts steps only in JustSet.
    m_updateState = kUpdateJustSet;
    m_updateKind = kUpdateEquip;
}

void GameInfo::setUpdateFormationCard(const FormationCardClient& card) {
    static_cast<FormationCardClient&>(m_updateFormation) = card;
    getFormationCardInfo(m_updateFormation);
    m_updateState = kUpdateJustSet;
    m_updateKind = kUpdateFormation;
}

void GameInfo::setUpdateSkillCard(const SkillCardClient& card) {
    static_cast<SkillCardClient&>(m_updateSkill) = card;
    getSkillCardInfo(m_updateSkill);
}

// Each call applies one queued level to the equip or formation target and returns true. An empty
// queue moves the state to Idle and returns false.
bool GameInfo::nextAutoUpdateStep() {
    if (m_updateState != kUpdateQueued) return false;
    if (m_autoUpdateSteps.empty()) {
        m_updateState = kUpdateIdle;
        return false;
    }
    // Each step is a target level, applied to the kind last set. For any other kind the step is
    // only popped.
    const auto level = static_cast<int16_t>(m_autoUpdateSteps.front());
    if (m_updateKind == kUpdateFormation) {
        m_updateFormation.level = level;
        getFormationCardInfo(m_updateFormation);
    } else if (m_updateKind == kUpdateEquip) {
        m_updateEquip.level = level;
        getEquipCardInfo(m_updateEquip);
    }
    m_autoUpdateSteps.pop_front();
    return true;
}

void GameInfo::Battle_setGoStraightToBattle(bool on) {
    m_goStraight = on;
    if (on) {
        m_rememberedSceneId = runningSceneId();
        // Remembers the running scene and the top history entry, so the scene can be rebuilt after
        // a direct battle. With an empty history, the entry from before is kept.
        if (!m_sceneHistory.empty()) m_rememberedEntry = m_sceneHistory.back();
    } else {
        // Turning the mode off forgets the scene, the battle id and the entry.
        m_rememberedSceneId = kSceneNone;
        m_straightBattleId = 0;
        m_rememberedEntry = SCENE_ID{kSceneNone, 0, {}};
    }
}

void GameInfo::Battle_setCurrentBattleId(int id) {
    m_currentBattleId = id;
    // The straight battle id is taken only while the remembered scene is still running.
    if (runningSceneId() == m_rememberedSceneId) m_straightBattleId = id;
}

bool GameInfo::Battle_isGoStraightBattleId(int id) const {
    // All three must hold: the mode is on, some scene is running, and the id matches.
    return m_goStraight && runningSceneId() != kSceneNone && id == m_straightBattleId;
}

void GameInfo::Battle_restoreGoStraightScene() {
    // Pushes the entry directly, without pushSceneID's duplicate check, cap or back-step flag.
    if (m_goStraight) m_sceneHistory.push_back(m_rememberedEntry);
}

velkor::EquipCardEx& GameInfo::getUpdateEquipCard() {
    // Reading the target ends the JustSet state, after which setAutoUpdateList is ignored.
    if (m_updateState == kUpdateJustSet) m_updateState = kUpdateIdle;
    return m_updateEquip;
}

velkor::FormationCardEx& GameInfo::getUpdateFormationCard() {
    if (m_updateState == kUpdateJustSet) m_updateState = kUpdateIdle;
    return m_updateFormation;
}

void GameInfo::endUpdateWait() {
    // Waiting becomes Replied; any other state is left as it is.
    if (m_updateState == kUpdateWaiting) m_updateState = kUpdateReplied;
}

void GameInfo::cancelUpdateWait() {
    // Waiting becomes Abandoned; any other state is left as it is.
    if (m_updateState == kUpdateWaiting) m_updateState = kUpdateAbandoned;
}

void GameInfo::setAutoUpdateList(const std::deque<int>& steps) {
    // Steps are accepted only right after an equip or formation target was set and not yet read.
    if (m_updateState != kUpdateJustSet) return;
    m_autoUpdateSteps.assign(steps.begin(), steps.end());
    m_updateState = kUpdateQueued;
}

void GameInfo::clearAutoUpdateList() {
    m_autoUpdateSteps.clear();
    m_updateState = kUpdateIdle;
}

// ---- server list and connection ----

void GameInfo::addServerInfo(const CServerInfo& server) {
    // A server with gid 0 is dropped. Servers are keyed by name, so a known name is updated in
    // place rather than added again.
    if (server.gid == 0) return;
    if (!m_servers.addValue(server.name, server)) m_servers.updateByKey(server.name, server);
}

bool GameInfo::addServerInfoToFront(CServerInfo& server) { return m_servers.addValueToFront(server.name, server); }

bool GameInfo::getServerInfoByIndex(CServerInfo& out, unsigned index) const {
    if (index >= m_servers.size()) return false;
    // The range check comes first, so out is written only for a valid index.
    m_servers.getByIndex(out, index);
    return true;
}

void GameInfo::getRechargeUrl(char* out, std::size_t cap, int gid) const {
    // A null buffer or zero capacity writes nothing.
    if (!out || cap == 0) return;
    CServerInfo server;
    // With no current server, or a failed lookup, the sid comes from a default-constructed
    // CServerInfo.
    if (m_currentServerIndex >= 0) getServerInfoByIndex(server, static_cast<unsigned>(m_currentServerIndex));
    char path[96];
    // For player idx 1001, goods gid 7 and server gid 3, the path is
    // "/alipay?idx=1001&gid=7&sid=3". snprintf truncates at 95 characters.
    std::snprintf(path, sizeof path, "/alipay?idx=%d&gid=%d&sid=%d", m_playerInfo.idx, gid, server.gid);
    // A payment page: always over verified HTTPS.
    velkor::copyText(out, cap, velkor::webServiceHttpsUrl(path).c_str(), "recharge address");
}

void GameInfo::saveThirdPartyAccount(const char* nickname, const char* openId) {
    cocos2d::CCUserDefault* defaults = cocos2d::CCUserDefault::sharedUserDefault();
    const char* nick = nickname ? nickname : "";
    // The third-party keys are written only when an open id is given. The QQ keys below are always
    // written, as empty text when the open id is null.
    if (openId) {
        defaults->setStringForKey("Third_Party_id", openId);
        defaults->setStringForKey("Third_Party_name", nick);
        defaults->setBoolForKey("Third_Party_logined", true);
    }
    defaults->setStringForKey("qqLastOpenId", openId ? openId : "");
    defaults->setStringForKey("qqNickName", nick);
    // flush writes the defaults to storage.
    defaults->flush();
}

// The URL is copied into a member buffer under copyText's limit.
void GameInfo::setUpdataUrl(const char* url) { velkor::copyText(m_updateUrl, url, "GameInfo.updateUrl"); }

namespace {

// Filled by one thread and read by another. Each field is read or written under the mutex, one
// field per lock.
struct ResolverResult {
    std::mutex lock;
    bool finished = false;
    std::string address;
    int port = 0;
    int result = 0;
};

ResolverResult& resolverResult() {
    static ResolverResult* r = new ResolverResult();  // outlives every thread
    return *r;
}

template <typename T>
void storeResolved(T ResolverResult::*field, const T& value) {
    // Each call takes the lock for one field only. A reader that loads the address and then the
    // port may see a write land between the two.
    ResolverResult& r = resolverResult();
    std::lock_guard<std::mutex> lock(r.lock);
    r.*field = value;
}

template <typename T>
T loadResolved(T ResolverResult::*field) {
    ResolverResult& r = resolverResult();
    std::lock_guard<std::mutex> lock(r.lock);
    return r.*field;
}

}  // namespace

// The login count is the session's count of handshakes.
void GameInfo::initdenglucishu() { Session::resetHandshakeCount(); }
// Adds one to the session's handshake count.
void GameInfo::biandenglucishi() { Session::countHandshake(); }
int GameInfo::getdenglucishu() { return Session::handshakeCount(); }
// These pairs only move values through the locked record. finished tells a reader that address,
// port and result have been stored.
void GameInfo::setThreadFinish(bool finished) { storeResolved(&ResolverResult::finished, finished); }
bool GameInfo::getThreadFinish() { return loadResolved(&ResolverResult::finished); }
void GameInfo::setIpAddress(const std::string& address) { storeResolved(&ResolverResult::address, address); }
std::string GameInfo::getIpAddress() { return loadResolved(&ResolverResult::address); }
void GameInfo::setPort(int port) { storeResolved(&ResolverResult::port, port); }
int GameInfo::getPort() { return loadResolved(&ResolverResult::port); }
void GameInfo::setAnalyzeIpSuccess(int result) { storeResolved(&ResolverResult::result, result); }
int GameInfo::getAnalyzeIpSuccess() { return loadResolved(&ResolverResult::result); }

// ---- battles, chapters, dungeons, tower ----

void GameInfo::setBattleRet(const BATTLE_RESULT& result) {
    // Keeps the result field from before and takes every other field from the new result.
    const int32_t kept = m_battleResult.result;
    m_battleResult = result;
    m_battleResult.result = kept;
}

bool GameInfo::hasUnfinishedActiveResult() const {
    // The row count comes from the server; never walk past the rows held.
    const int held = static_cast<int>(m_activeResult.rows.size());
    const int count = velkor::clampCount(m_activeResult.rownum, held, "ACTIVE_RESULT.rownum");
    // Scans from the last held row back, and is true as soon as one row has bget 0.
    for (int i = count - 1; i >= 0; --i)
        if (m_activeResult.rows[i].bget == 0) return true;
    return false;
}

void GameInfo::setBattleImage(const char* image) { velkor::copyText(m_battleImage, image, "GameInfo.battleImage"); }

void GameInfo::setBattleSound(const char* sound) { velkor::copyText(m_battleSound, sound, "GameInfo.battleSound"); }

// Builds the playback tree: plays hold positions and rounds, rounds hold steps, and steps hold a
// source and targets with their effects.
void GameInfo::addBattlePlay(const velkor::BATTLE_POS& pos) {
    // A position joins the last play only while that play has no rounds. After a round is added,
    // the next position starts a new play.
    if (!m_battlePlay.empty() && m_battlePlay.back().rounds.empty()) {
        m_battlePlay.back().positions.push_back(pos);
        return;
    }
    m_battlePlay.push_back(velkor::BATTLE_PLAY{{pos}, {}});
}

void GameInfo::addBattleRound(int round) {
    // A round with no play to hold it is dropped.
    if (!m_battlePlay.empty()) m_battlePlay.back().rounds.push_back(velkor::BATTLE_ROUND{round, {}});
}

void GameInfo::addBattleStep(int skill, int sourceKey, const velkor::BATTLE_EFFECT& sourceEffect, int targetKey,
                             const velkor::BATTLE_EFFECT& targetEffect) {
    // A step with no open round is dropped.
    if (m_battlePlay.empty() || m_battlePlay.back().rounds.empty()) return;
    auto& steps = m_battlePlay.back().rounds.back().steps;
    // A step from the same source key as the last step is merged into it, and its skill and source
    // effect are not kept. For sources 5, 5, 5 aiming at targets 7, 7 and 8, the result is one
    // step with target 7 holding two effects and target 8 holding one.
    if (!steps.empty() && steps.back().source.key == sourceKey) {
        auto& targets = steps.back().targets;
        if (!targets.empty() && targets.back().key == targetKey)
            targets.back().effects.push_back(targetEffect);
        else
            targets.push_back(velkor::BATTLE_DATA{targetKey, {targetEffect}});
        return;
    }
    steps.push_back(velkor::BATTLE_STEP{skill, velkor::BATTLE_DATA{sourceKey, {sourceEffect}},
                                        {velkor::BATTLE_DATA{targetKey, {targetEffect}}}});
}

void GameInfo::Battle_setMaxBattleIdByDifficulty(int id) {
    // 1 is normal and 2 is hard; any other difficulty stores nothing.
    if (m_difficulty == 1) m_maxBattleIdNormal = id;
    if (m_difficulty == 2) m_maxBattleIdHard = id;
}

int GameInfo::Battle_getMaxBattleIdByDifficulty() const {
    // Any other difficulty reads 0.
    if (m_difficulty == 1) return m_maxBattleIdNormal;
    if (m_difficulty == 2) return m_maxBattleIdHard;
    return 0;
}

int GameInfo::Battle_getChapterByNum(int section, int difficulty) {
    // Difficulty 2 becomes 1 before the lookup, so hard sections use the normal chapter numbering.
    return getChapterByNum(section, difficulty == 2 ? 1 : difficulty);
}

int GameInfo::Battle_getStarInfo(int chapter) const {
    auto it = m_chapterStars.find(chapter);
    // A chapter with no record has 0 stars.
    return it == m_chapterStars.end() ? 0 : it->second;
}

// Stores an absolute end time, clamped to 32 bits.
void GameInfo::Battle_setMultiFightCD(int seconds) { m_multiFightCdEnd = secondsFromNow(seconds); }

velkor::BATTLE_ADDSECTION GameInfo::Battle_getBattleInfoById(int battleId) const {
    auto it = m_battleInfo.find(battleId);
    // An unknown battle id returns a default-constructed section.
    return it == m_battleInfo.end() ? velkor::BATTLE_ADDSECTION{} : it->second;
}

void GameInfo::setActiveFubenTimes(unsigned index, int times) {
    if (index < m_activeFuben.size()) m_activeFuben[index].times = times;
}

void GameInfo::sortActiveFubenInfo() {
    // Selection sort, ascending by orderIndex. It is not stable, so rows with equal order may
    // change places.
    for (std::size_t i = 0; i + 1 < m_activeFuben.size(); ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < m_activeFuben.size(); ++j)
            if (m_activeFuben[j].orderIndex < m_activeFuben[smallest].orderIndex) smallest = j;
        if (smallest != i) std::swap(m_activeFuben[i], m_activeFuben[smallest]);
    }
}

void GameInfo::setHeroFuBenEnemyPower(int power, int index) {
    // Nine slots; other indexes are ignored on set and read as 0.
    if (index >= 0 && index < 9) m_heroFuBenEnemyPower[index] = power;
}

int GameInfo::getHeroFuBenEnemyPower(int index) const {
    return (index >= 0 && index < 9) ? m_heroFuBenEnemyPower[index] : 0;
}

// ---- messages, friends, rankings ----

bool GameInfo::information_check_inVec(const velkor::information& info) const {
    // Sameness is whatever isSameInfo decides, not pointer equality.
    return std::any_of(m_infos.begin(), m_infos.end(), [&info](const auto& kept) { return kept->isSameInfo(info); });
}

bool GameInfo::appendInformation(velkor::information* info) {
    // A null pointer, or one matching a kept message, is not added, and the caller still holds it.
    if (!info || information_check_inVec(*info)) return false;
    m_infos.emplace_back(info);
    return true;
}

bool GameInfo::addInformation(velkor::information* info) {
    if (!info) return false;
    // Returns false both when the message was new and appended, and for null. True means a kept
    // message with the same identity was updated from it.
    if (appendInformation(info)) return false;
    for (auto& kept : m_infos) {
        if (kept->isSameInfo(*info)) {
            kept->update(*info);
            break;
        }
    }
    return true;
}

// Only messages on the shown list can be removed. The shown pointer is erased before its owning
// entry is erased, so the shown list never keeps it after that.
void GameInfo::removeInformation(int id) {
    auto shown = std::find_if(m_shownInfos.begin(), m_shownInfos.end(),
                              [id](const velkor::information* info) { return info->mid == id; });
    if (shown == m_shownInfos.end()) return;
    velkor::information* record = *shown;
    m_shownInfos.erase(shown);
    auto owned = std::find_if(m_infos.begin(), m_infos.end(), [record](const auto& p) { return p.get() == record; });
    if (owned != m_infos.end()) m_infos.erase(owned);
}

void GameInfo::information_clear() {
    // The shown list holds raw pointers into m_infos, so it is emptied first.
    m_shownInfos.clear();
    m_infos.clear();
    m_newInfo = false;
}

void GameInfo::information_show_refresh(int kindFrom, int kindTo) {
    m_shownInfos.clear();
    // Newest first by send time, and stable so that equal times keep their arrival order. The
    // shown list is then rebuilt with kinds in the inclusive range.
    std::stable_sort(m_infos.begin(), m_infos.end(),
                     [](const auto& a, const auto& b) { return a->sendtime > b->sendtime; });
    for (const auto& info : m_infos)
        if (info->kind >= kindFrom && info->kind <= kindTo) m_shownInfos.push_back(info.get());
}

velkor::information* GameInfo::information_show_getInfo(unsigned index) const {
    // Null marks an index past the shown list.
    return index < m_shownInfos.size() ? m_shownInfos[index] : nullptr;
}

velkor::information* GameInfo::findInformation(int id) const {
    for (const auto& info : m_infos)
        if (info->mid == id) return info.get();
    return nullptr;
}

int GameInfo::information_count_in_kind(int kindFrom, int kindTo) const {
    // Counts all kept messages in the inclusive kind range.
    return static_cast<int>(std::count_if(m_infos.begin(), m_infos.end(), [=](const auto& info) {
        return info->kind >= kindFrom && info->kind <= kindTo;
    }));
}

int GameInfo::information_count_by_kind(int kindFrom, int kindTo) const {
    // Counts only the unread messages in the range.
    return static_cast<int>(std::count_if(m_infos.begin(), m_infos.end(), [=](const auto& info) {
        return !info->isread && info->kind >= kindFrom && info->kind <= kindTo;
    }));
}

int GameInfo::information_take_last_handled_index() {
    // Answers the shown position of the last handled message, then forgets it. No id, or an id no
    // longer shown, gives 0.
    if (m_lastHandledInfoId <= -1) return 0;
    int index = 0;
    for (std::size_t i = 0; i < m_shownInfos.size(); ++i) {
        if (m_shownInfos[i]->mid == m_lastHandledInfoId) {
            index = static_cast<int>(i);
            break;
        }
    }
    m_lastHandledInfoId = -1;
    return index;
}

int GameInfo::information_take_show_kind() {
    // Pages 2 to 4 are passed on, anything else becomes 1, and the stored kind goes back to 1.
    const int page = (m_showKind >= 2 && m_showKind <= 4) ? m_showKind : 1;
    m_showKind = 1;
    return page;
}

void GameInfo::setFriendGiftStateByIdx(int idx, int kind) {
    // Kinds 1, 2 and 3 map to the stamina, energy and inspire flags, in that order.
    static constexpr bool velkor::_UserFriendInfo::*kFlags[3] = {
        &velkor::_UserFriendInfo::gaveStamina, &velkor::_UserFriendInfo::gaveEnergy,
        &velkor::_UserFriendInfo::gaveInspire};
    auto it = std::find_if(m_friends.list.begin(), m_friends.list.end(),
                           [idx](const velkor::_UserFriendInfo& f) { return f.idx == idx; });
    if (it == m_friends.list.end()) {
        LOGE("can not find idx in local data");
        return;
    }
    // A kind outside 1 to 3 changes nothing, even for a found friend.
    if (kind >= 1 && kind <= 3) (*it).*kFlags[kind - 1] = true;
}

bool GameInfo::isFriend(int gid) const {
    // The given gid is compared with each friend's idx field.
    return std::any_of(m_friends.list.begin(), m_friends.list.end(),
                       [gid](const velkor::_UserFriendInfo& f) { return f.idx == gid; });
}

void GameInfo::setSelectedFriend(const velkor::_UserInfo& user) {
    m_selectedUser = user;
    // The relation is set only when the user is in the friend list. A user who is not keeps
    // whatever state was passed in.
    if (isFriend(user.idx)) m_selectedUser.friendState = kRelationFriend;
}

velkor::_UserInfo& GameInfo::getSelectedFriend() {
    // Checked again on read, so a friend added after the user was selected also shows as a friend.
    if (isFriend(m_selectedUser.idx)) m_selectedUser.friendState = kRelationFriend;
    return m_selectedUser;
}

// ---- tasks, rewards, activity states ----

namespace {
// Tasks of this type go to the level list instead of the achievement list.
constexpr int kLevelTask = 1;
}

velkor::ACHIEVEMENT_STATUS* GameInfo::findStatus(std::vector<velkor::ACHIEVEMENT_STATUS>& list, int tid) {
    auto it = std::find_if(list.begin(), list.end(), [tid](const auto& st) { return st.tid == tid; });
    // The pointer is into the vector and is no longer valid after that vector grows.
    return it == list.end() ? nullptr : &*it;
}

void GameInfo::sortAchievements() {
    std::sort(m_achievementStatuses.begin(), m_achievementStatuses.end(),
              [](const auto& a, const auto& b) { return a.tid < b.tid; });
}

void GameInfo::addAchievementStatus(const velkor::ACHIEVEMENT_STATUS& status, int type) {
    if (type == kLevelTask)
        addLevelStatus(status);
    else
        m_achievementStatuses.push_back(status);
}

void GameInfo::addLevelStatus(const velkor::ACHIEVEMENT_STATUS& status) {
    // Level statuses are kept once per tid. The achievement list has no such check.
    if (!findStatus(m_levelStatuses, status.tid)) m_levelStatuses.push_back(status);
}

bool GameInfo::checkAchievementInVector(int tid) const {
    return std::any_of(m_achievementStatuses.begin(), m_achievementStatuses.end(),
                       [tid](const auto& st) { return st.tid == tid; });
}

void GameInfo::initAchievementList() {
    // Chosen once, before any row is added, since the loop itself adds to the list.
    const bool fromServer = !m_achievementStatuses.empty();
    const int rows = gettaskcount();
    for (int j = 1; j <= rows; ++j) {
        velkor::MissionInfo row;
        // Script rows are 1-based, and a row that fails to read is skipped.
        if (gettaskbyindex(j, row) != 0) continue;
        velkor::ACHIEVEMENT_STATUS status;
        status.tid = static_cast<int16_t>(row.mission_tid);
        if (!fromServer) {
            // With no server statuses, only tasks without a prerequisite are listed.
            if (row.mission_preTid == 0) addAchievementStatus(status, row.mission_type);
            continue;
        }
        // A tid the server already sent is not added again.
        if (checkAchievementInVector(row.mission_tid)) continue;
        if (row.mission_preTid == 0) {
            addAchievementStatus(status, row.mission_type);
            continue;
        }
        // One status for each completed status of the prerequisite.
        const auto completedPrerequisites = std::count_if(
            m_achievementStatuses.begin(), m_achievementStatuses.end(),
            [&row](const auto& st) { return st.tid == row.mission_preTid && st.isComplete != 0; });
        // Adds one status for each completed status of the prerequisite. With one completed
        // prerequisite status, one is added, and with none the task stays hidden.
        for (auto n = completedPrerequisites; n > 0; --n) addAchievementStatus(status, row.mission_type);
    }
    // Sorted by tid.
    if (!m_achievementStatuses.empty()) sortAchievements();
}

void GameInfo::updateAchievementStatus(const velkor::ACHIEVEMENT_STATUS& status) {
    if (velkor::ACHIEVEMENT_STATUS* kept = findStatus(m_achievementStatuses, status.tid)) {
        kept->times = status.times;
        kept->isComplete = status.isComplete;
        kept->isUse = status.isUse;
        // Only a status marked as used unlocks the tasks that follow it.
        if (status.isUse == 0) return;
        // The list is sorted again only when new tasks were added.
        if (unlockFollowingTasks(status.tid)) sortAchievements();
        return;
    }
    if (velkor::ACHIEVEMENT_STATUS* level = findStatus(m_levelStatuses, status.tid)) {
        *level = status;
        return;
    }
    velkor::MissionInfo row;
    // The lookup's result is not checked, so on failure the type comes from a default MissionInfo.
    getMissionRewardbyTasktid(status.tid, row);
    addAchievementStatus(status, row.mission_type);
    sortAchievements();
}

void GameInfo::getAchievementByTid(velkor::ACHIEVEMENT_STATUS& out, int tid) const {
    // Searches the achievement list first, then the level list. With no match, out is left
    // unchanged.
    for (const auto* list : {&m_achievementStatuses, &m_levelStatuses}) {
        auto it = std::find_if(list->begin(), list->end(), [tid](const auto& st) { return st.tid == tid; });
        if (it != list->end()) {
            out = *it;
            return;
        }
    }
}

bool GameInfo::unlockFollowingTasks(int tid) {
    bool added = false;
    const int rows = gettaskcount();
    for (int j = 1; j <= rows; ++j) {
        velkor::MissionInfo row;
        // Takes every script row whose prerequisite is the given task.
        if (gettaskbyindex(j, row) != 0 || row.mission_preTid != tid) continue;
        if (checkAchievementInVector(row.mission_tid)) continue;
        velkor::ACHIEVEMENT_STATUS status;
        status.tid = static_cast<int16_t>(row.mission_tid);
        addAchievementStatus(status, row.mission_type);
        // True if at least one task was added.
        added = true;
    }
    return added;
}

bool GameInfo::isPreTaskDone(int tid) {
    velkor::MissionInfo row;
    getMissionRewardbyTasktid(tid, row);
    // No prerequisite always counts as done, and a negative one never does.
    if (row.mission_preTid == 0) return true;
    if (row.mission_preTid < 0) return false;
    const velkor::ACHIEVEMENT_STATUS* pre = findStatus(m_achievementStatuses, row.mission_preTid);
    // The prerequisite must be both complete and used.
    return pre && pre->isComplete == 1 && pre->isUse == 1;
}

void GameInfo::buildMissionList(std::vector<velkor::ACHIEVEMENT_STATUS>& out) const {
    // Unused completed statuses come first, then unused incomplete ones. Used statuses are left
    // out, and out is appended to, not cleared.
    for (int complete : {1, 0})
        for (const auto& st : m_achievementStatuses)
            if (st.isComplete == complete && st.isUse == 0) out.push_back(st);
}

int GameInfo::refreshMissionList() {
    // With no statuses, the shown list from before is left as it is and 0 is returned.
    if (m_achievementStatuses.empty()) return 0;
    m_shownMissions.clear();
    buildMissionList(m_shownMissions);
    return static_cast<int>(m_shownMissions.size());
}

void GameInfo::getMissionInfoByIndex(int16_t* tid, int16_t* times, int16_t* isComplete, int16_t* isUse,
                                     int index) const {
    // An out-of-range index leaves every output untouched.
    if (index < 0 || index >= static_cast<int>(m_shownMissions.size())) return;
    const auto& st = m_shownMissions[static_cast<std::size_t>(index)];
    if (tid) *tid = st.tid;
    if (times) *times = st.times;
    if (isComplete) *isComplete = st.isComplete;
    if (isUse) *isUse = st.isUse;
}

int GameInfo::getReadyLevelGiftIndex() {
    for (std::size_t i = 0; i < m_levelStatuses.size(); ++i) {
        if (m_levelStatuses[i].isUse != 0) continue;
        velkor::MissionInfo row;
        if (getMissionRewardbyTasktid(m_levelStatuses[i].tid, row) != 0) continue;
        // Returns the first unused level status whose required level the player has reached, or -1
        // when there is none.
        if (row.mission_value <= m_playerInfo.level) return static_cast<int>(i);
    }
    return -1;
}

bool GameInfo::has30dayLoginLeft() const {
    // True while at least one login day is still false.
    return std::find(m_loginDays.begin(), m_loginDays.end(), false) != m_loginDays.end();
}

void GameInfo::removeRewardCenterStatus(int id) {
    // Id 0 clears the whole reward center.
    if (id == 0) {
        m_rewardCenter.clear();
        return;
    }
    auto it = std::find_if(m_rewardCenter.begin(), m_rewardCenter.end(),
                           [id](const REWARD_CENTER_STATUS_INFO& r) { return r.id == id; });
    // Only the first entry with the id is removed.
    if (it != m_rewardCenter.end()) m_rewardCenter.erase(it);
}

int GameInfo::getIllustratedCount() const {
    int total = 0;
    // Sums the ids listed under every kind.
    for (const auto& [kind, ids] : m_illustrated) total += static_cast<int>(ids.size());
    return total;
}

bool GameInfo::activity_checkActivityState(int id) const {
    auto it = m_activityStates.find(id);
    // State 0 means the activity is still open. An unknown id counts as not open.
    return it != m_activityStates.end() && it->second == 0;
}

void GameInfo::activity_setActivityDone(int id) {
    auto it = m_activityStates.find(id);
    // Only activities already listed can be marked done.
    if (it != m_activityStates.end()) it->second = 1;
}

bool GameInfo::hasOpenActivity() const {
    return std::any_of(m_activityStates.begin(), m_activityStates.end(),
                       [](const auto& entry) { return entry.first != 1 && entry.second == 0; });
}

// ---- world boss and TongQueTai ----

void GameInfo::sortWorldBossInfo() {
    std::sort(m_worldBossList.begin(), m_worldBossList.end(),
              [](const WORLD_BOSS_LIST_INFO& a, const WORLD_BOSS_LIST_INFO& b) { return a.place < b.place; });
}

void GameInfo::setChallengResult(int v0, int v1, int v2, int v3, int v4, int v5) {
    // The first value is narrowed to 16 bits, and the rest are kept as ints.
    m_tqtChallenge = TQTCHALLENGE_RESULT{static_cast<int16_t>(v0), v1, v2, v3, v4, v5};
}

void GameInfo::setZeroTimeRankResult(int num, int rank, int isGet, int resetTime) {
    // Count, rank and claim flag are narrowed to 16 bits.
    m_zeroTimeRank = TQTZEROTIMERANK_RESULT{static_cast<int16_t>(num), static_cast<int16_t>(rank),
                                            static_cast<int16_t>(isGet), resetTime};
}

void GameInfo::updateWorldBossTag(int toStart, int toEnd, int running) {
    // When the boss is not running, both times are set to now.
    if (running == 0) toStart = toEnd = 0;
    // Only sessions of the tagged boss are changed.
    setWorldBossTime(toStart, toEnd, m_worldBossTag.tid, 0);
}

bool GameInfo::getNextWorldBoss(velkor::WORLD_BOSS_INFO& out) const {
    const int32_t now = nowSeconds();
    const velkor::WORLD_BOSS_INFO* candidate = nullptr;
    for (const auto& session : m_bossSessions) {
        // Sessions that have already ended are skipped.
        if (session.endTime <= now) continue;
        // Of the rest, the one ending soonest is chosen, and false means none is still running.
        if (!candidate || session.endTime < candidate->endTime) candidate = &session;
    }
    if (!candidate) return false;
    out = *candidate;
    return true;
}

void GameInfo::setWorldBossTime(int toStart, int toEnd, int bossId, int) {
    const int32_t now = nowSeconds();
    for (auto& session : m_bossSessions) {
        if (session.tid != bossId) continue;
        // A positive time to start gains one extra second. With now at 1000, toStart 60 and toEnd
        // 300, the start is 1061 and the end is 1300. Every session with this boss id is updated,
        // and the fourth argument is unused.
        session.startTime = now + toStart + (toStart > 0 ? 1 : 0);
        session.endTime = now + toEnd;
    }
}

void GameInfo::initTqtCount() {
    velkor::TQTLINGJIANG_INFO scratch;
    // Only the returned count is kept; the filled info is discarded.
    m_tqtRewardCount = getRankGoodsInfo(1, scratch);
}

void GameInfo::setBossHarmId(int n, int id) {
    // n is 1-based, from 1 to 10; other values are ignored.
    if (n >= 1 && n <= 10) m_bossHarmIds[n - 1] = id;
}

int GameInfo::getBossHarmId(int n) const { return (n >= 1 && n <= 10) ? m_bossHarmIds[n - 1] : -1; }

// ---- robbery, challenges, exchange shops ----

const DuiHuanOnlineInfo& GameInfo::gettoolnumInfo(int id) const {
    auto it = m_exchangeCounts.find(id);
    // An unknown id answers the shared empty record.
    return it == m_exchangeCounts.end() ? *emptyRecord<DuiHuanOnlineInfo>() : it->second;
}

void GameInfo::setMaterialShowInfo(const MATERIAL_SHOWINFO& info) {
    m_materialShow = info;
    // A negative free-war time is stored as 0.
    if (m_materialShow.freeWarTime < 0) m_materialShow.freeWarTime = 0;
}

MaterialCard* GameInfo::getMaterialCardByIndex(unsigned index) {
    // Null marks an index past the list.
    return index < m_materialCards.size() ? &m_materialCards[index] : nullptr;
}

void GameInfo::sortMaterialCard() {
    // std::greater uses MaterialCard's own comparison, giving descending order.
    if (m_materialCards.size() > 1) std::sort(m_materialCards.begin(), m_materialCards.end(), std::greater<>());
}

void GameInfo::setCombineResult(int tid, int star, int kind) {
    m_combineResult = MATERIAL_COMBINERESULT{static_cast<int16_t>(tid), static_cast<int16_t>(star),
                                             static_cast<int16_t>(kind)};
}

bool GameInfo::isCombineMaterialChecked(int id) const {
    return std::find(m_combineChecks.begin(), m_combineChecks.end(), id) != m_combineChecks.end();
}

void GameInfo::addCovertStoreInfo(const int (&v)[16]) {
    // The sixteen values fill the record's fields in order.
    m_covertStore.goods.push_back(COVERT_STORE_INFO{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                                    v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15]});
}

void GameInfo::setCovertStoreRefreshTime(int seconds, int value) {
    // Stores the absolute refresh time, clamped to 32 bits.
    m_covertStore.refreshTime = secondsFromNow(seconds);
    m_covertStore.nextgold = value;
}

void GameInfo::getChallengeRivalInfo(unsigned index, CHALLENGE_RIVAL_INFO& out) const {
    // An out-of-range index yields a default-constructed rival.
    out = index < m_challenge.rivals.size() ? m_challenge.rivals[index] : CHALLENGE_RIVAL_INFO{};
}

// ---- bounty ----

void GameInfo::clearWantedManInfo() {
    m_wantedMan = velkor::_UserInfo{};
    // The record is reset, and the friend state is set to 0.
    m_wantedMan.friendState = 0;
}

void GameInfo::setWantedPrestige(const int* values) {
    // Reads exactly ten values from the array.
    if (values) std::copy(values, values + 10, m_wantedPrestige);
}

void GameInfo::clearWantedPrestige() { std::fill(std::begin(m_wantedPrestige), std::end(m_wantedPrestige), 0); }

velkor::WANTEDRANK_INFO GameInfo::zeroedWantedRank() {
    velkor::WANTEDRANK_INFO info;
    // Only the nickname's first byte is set; the other fields stay as the type's default leaves
    // them.
    info.nick[0] = '\0';
    return info;
}

// ---- gems, card draws, activity values ----

void GameInfo::setActiveTime(int time, int index) {
    // Two slots; other indexes are ignored on set and read as 0.
    if (index >= 0 && index < 2) m_activeTimes[index] = time;
}

int GameInfo::getActiveTime(int index) const { return (index >= 0 && index < 2) ? m_activeTimes[index] : 0; }

const int32_t* GameInfo::getDrawCardInfo() {
    // Reloads on every call. The returned pointer is to the member array and sees the next reload.
    loadDrawCardInfo();
    return m_drawCardInfo;
}

bool GameInfo::isCoinTreeReady() {
    // Read once per process; a failed read is asked again next time rather
    // than kept as a limit.
    static int dailyLimit = -1;
    if (dailyLimit < 0) dailyLimit = getMaxMoneyTreeTime();
    // A negative limit means the read failed. A count already at the limit means the tree is used
    // up for now.
    if (dailyLimit < 0 || m_coinTreeCount >= dailyLimit) return false;
    // Slot 0 of the active times holds the moment the tree is ready again.
    return m_activeTimes[0] < nowSeconds();
}

void GameInfo::getGoodsNameByKind(int tid, int kind, int star, int soulTid, char* out, std::size_t cap) {
    // A null buffer or zero capacity writes nothing.
    if (!out || cap == 0) return;
    const char* suffix = "";
    // A soul is named after the card it belongs to: the kind becomes that card's type, and a soul
    // suffix for that kind is added.
    if (kind == velkor::kGoodsSoul) {
        kind = GetCardType(soulTid);
        if (kind < velkor::kGoodsGeneral || kind > velkor::kGoodsFormation) {
            out[0] = '\0';  // a soul of no known card kind has no name
            return;
        }
        tid = soulTid;
        suffix = velkor::soulSuffix(kind);
    }
    const velkor::GoodsDescription look = velkor::describeGoods(kind, tid, star, 0, velkor::kGoodsNamed);
    // An unknown description leaves out as it was, not even terminated.
    if (look.known) velkor::copyText(out, cap, (look.name + suffix).c_str(), "goods name");
}

const char* GameInfo::fixedGoodsName(int kind) {
    const velkor::GoodsKind* fixed = velkor::fixedGoods(kind, velkor::kGoodsNamed);
    // Null when the kind has no fixed goods entry.
    return fixed ? fixed->name : nullptr;
}
