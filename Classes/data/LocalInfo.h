#ifndef VELKOR_DATA_LOCALINFO_H
#define VELKOR_DATA_LOCALINFO_H

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "ccTypes.h"
#include "data/BattleRecords.h"
#include "data/Card.h"
#include "data/FeatureRecords.h"
#include "data/ItemRecords.h"
#include "data/PlayerRecords.h"
#include "data/bindings/clientInfo.h"

// One activity's display resources (getBaseHuodongResourecesInfo).
struct BaseHuodongResourcesInfo {
    int32_t values[8] = {};
    char texts[4][256] = {};
    int32_t counts[2] = {};
    char moreTexts[3][256] = {};
};

namespace velkor {

// The query layer over the rule scripts and the first base of GameInfo: the
// scene base, the player record, the script folder, the card-draw settings
// and the companion unlock levels. It has no virtual operations. There is one
// instance, the base part of the GameInfo singleton.
//
// Each query calls one named function of one named script (the script runs
// on first use) and turns its results into ints, texts or client records.
// A failed call answers -1 (the few exceptions say so) and leaves every
// output as it was. Counts that scripts return are clamped to the arrays
// they bound; texts are cut to the fields they are copied into.
class CLocalInfo : public SceneInfo {
public:
    // The query part of the data store; null while no store exists (it never
    // creates one).
    static CLocalInfo* getInstance();

    playerBaseInfo& getPlayerInfo() { return m_playerInfo; }
    const int32_t* getDrawCardInfo() const { return m_drawCardInfo; }
    const int32_t* getlittleFriendLimitLevel() const { return m_littleFriendLevels; }

    // Starts the scripts: finds "player.lua" in the script folders, gives the
    // scripts their log folder, creates the script state, opens the ten
    // binding modules in their fixed order and loads the chapter table of
    // the current difficulty. False when the scripts cannot be started.
    bool init();
    const char* getScriptDir() const { return m_scriptDir; }
    // The text colour of a star rank (1 to 7); grey for any other value.
    static cocos2d::ccColor3B getColorByStar(int star);

    // Card templates.
    int GetCardType(int tid);
    int getGeneralInfoClient(GeneralCardEx& card, int tid, int star, int level, int degree);
    int getGeneralBaseInfoClient(GeneralCardEx& card, int tid, int star, int level, int degree);
    int getEquipmentInfo(EquipCardEx& card, int tid, int star, int level);
    int getTreasureCardGetExpAndSliver(EquipCardEx& card, int star, int level);
    int getEquipMaxExp(EquipCardEx& card, int star, int level);
    int getFormationInfo(FormationCardEx& card, int tid, int level);
    int getSkillInfo(SkillCardEx& card, int tid, int level);
    int getFateinfo(GeneralCardEx& card, int tid);
    int getFateinfoClient(std::map<uint32_t, ITEM_CHOSEN>& fates, int tid);
    // The required amounts of the five requirement pairs of an advancement
    // (gold, silver, item 10100, advancement points, the fifth pair).
    int getUpclassconfig(int degree, int32_t required[5]);
    int getComposecardParameter(int tid, int16_t* third, int16_t* fourth);
    int get3sInfobyCardTid(int tid);
    int getMaxLevelbystar(int star, int level);
    int getMaxLevelExpbystar(int star, int level);
    int getEquipPropertyAddition(int a, int b, int32_t values[8]);
    bool getAllCardSimple(int kind, BATTLE_RESULT& result);
    // Copies the suit row (without its limits) into the caller's suit.
    int getSuitInfoClient(int suitId, suitClientInfo& suit);

    // Bonuses, growth, souls and gems.
    int flushequipmenteffect(const GeneralCardClint& general, GeneralAddition& addition);
    int intotheformation(const GeneralInBattle& general, GeneralAddition& addition);
    int intothe_fate(int gid, const gameAttribute& attrs, const std::vector<const GeneralCard*>& team,
                     GeneralAddition& addition, char* fates, std::size_t capacity, int16_t& length);
    // The level-up outcome: sixteen values in the level-up screens' order.
    int updateGeneral(int silver, int tid, int star, int level, int exp, int materials, int32_t outcome[16]);
    int updateTreasure(int silver, int tid, int star, int level, int exp, int materials, int32_t outcome[16]);
    void getSoulGeneralCard(GeneralCardEx& card, int soulTid, int star);
    void getSoulEquipCard(EquipCardEx& card, int soulTid, int star);
    void getSoulFormationCard(FormationCardEx& card, int soulTid, int star);
    bool getSoulName(int soulTid, char* name, std::size_t capacity);
    int getSoulMaterialCard(MaterialCard& card, int soulTid);
    // The robbery scene keeps its cards of grade 7 and above as they are.
    int fillSoul4client(int a, int b, int c, MaterialCard& card);
    int getCardDisplayInfo(int a, int32_t* value, char* text1, std::size_t cap1, char* text2,
                           std::size_t cap2, int b);
    int getSoulFromWhere(int soulTid, std::vector<int>& places);
    int getgemhechengnum();
    int getgemcolor(int value, char* text, std::size_t capacity);
    int getgemsysinfo(int32_t* first, int32_t* second);
    // 1, or -1 with the record left as it was.
    int getgeminfobytid(int tid, GemAllInfo& gem);

    // Player, VIP, switches and texts.
    // The name messages address the player by: the platform account after a
    // platform sign-in, else the game's title.
    static std::string getLoginAccountName();
    int pkg4PlaylevelInfos(int32_t levels[7]);
    // The level-dependent limits of the player record for its level.
    int updatePlayerInfoByLevel();
    int getLittleFriendLevel();
    // The value of a feature switch when its version and channel lists admit
    // this client (a list reading as 0 admits every one), else -1.
    int getFunctionSwitch(int id);
    // Fills g_GeneralSelectInfo with first-general choice `index` (1 to 3).
    int getFirstGeneral(int index);
    bool getvipinfo(int vip, VIP_INFO& info);
    int getvipbytotalgold(int gold);
    bool getvipjumpandshadang(int vip, int32_t* skip, int32_t* speed);
    int getMoneyTreeInfo(int32_t* first, int32_t* second, int shakes);
    int getMaxMoneyTreeTime();
    int getRebrithGold(int count);
    int getPlunderClientShow(int a, int b, int c, int16_t* value);
    int createanickname(char* name, std::size_t capacity);
    bool checknickname(const char* name);
    int DecodeInvitationCode(char* code, std::size_t capacity, int32_t* first, int32_t* second);
    int getConfigofInvite(InviteNumReward& reward, int invited);
    int getRandomTips(char* tip, std::size_t capacity);
    int getErrorIDdescription(int id, char* text, std::size_t capacity);
    int getruledescription(int id);

    // Skill presentation: the four action delays in seconds.
    int actiondelayconfig(float delays[4]);
    int getSkill_animation(int skill);
    // Appends the skill's key frames; the list is untouched on failure.
    int getResources(int skill, std::vector<SCRIPT_DATA>& frames);
    int getSkill_Frame(int skill, SKILL_SPRITE& sprite);
    int getSkill_Run(int skill, SKILL_RUN_PHASE phases[6]);

    // Chapters, tower, bosses and arenas.
    int getallchapter(int difficulty);
    int getChapterByNum(int section, int difficulty);
    int getTowerRewardAndBoss(int floor, int32_t* a, int32_t* b, int32_t* c);
    int getTowerInspireInfo(int x, int y, int32_t* a, int32_t* b, int32_t* c);
    int getTowerResetTimesUseGold(int resets, int32_t out[4]);
    int getTowerRebirthInfo(int rebirths, int32_t out[4]);
    int getTowerRankCount(int32_t* count);
    int getTowerLevelLimits(int32_t* level);
    int getTowerSwipingInfo(int x, int y, int32_t out[4]);
    int getWorldTQTCDtime();
    int getWorldTQTPKtimes();
    int getWorldTQTCleanCDGold();
    int getWorldTQTUseGold(int bought);
    // The reward bracket `rank` (from 1) into info; the number of brackets.
    int getRankGoodsInfo(int rank, TQTLINGJIANG_INFO& info);
    int getHeroFunBenInfo();
    int getHeroFuBenConfigInfo(int32_t* first, int32_t* second);
    int getOpenHeroFuBenInfo(int a, int b);
    // Stores the nine enemy powers of a hero dungeon; their sum, or -1.
    int getOpenHeroFuBenNPC_HPInfo(int a, int b);
    int getWantedDlgConstInfo(int32_t out[8]);
    // Copies the boss ids (non-zero results up to the first zero) into ids,
    // at most capacity of them.
    void getAllBosstid(int32_t* ids, std::size_t capacity);
    int getInspireInfo(int a, int b, int c);
    int getWorldBossRewardInfoByIndex(int a, int b, char* text, std::size_t capacity, int32_t* value);
    int getWordBossInfobytid(int tid, WORLD_BOSS_INFO& boss);

    // Items, rewards, guide and card draws.
    int getbasicpropsbytid(int tid);
    int getpropsbyindex(int index, ToolInfo& tool);
    // The item row of a template id; 0 whatever the scripts answer.
    int getPropsInfoByTid(int tid, ToolInfo& tool);
    int getpropscount(int kind);
    int getpropsbytid(int tid, ToolOtherInfo& other);
    int gettaskcount();
    int gettaskbyindex(int index, MissionInfo& mission);
    int getMissionRewardbyTasktid(int tid, MissionInfo& mission);
    int getTaskFromWhere(int tid, std::vector<int>& places);
    int getActiveRewardbyDay(int day, ActiveReward& reward);
    int getnewplayerloginreward(int day);
    int getnewplayerloginrewardDays();
    int getShowLost2(int package, BATTLE_RESULT& result);
    // The name and small picture of a goods template from its kind's script
    // row (1 general, 2 equipment, 3 skill, 4 formation, 6 item): 1 when the
    // row was read, 0 for a kind without a row, -1 when the script cannot
    // answer (outputs unchanged). Null outputs are skipped.
    int getGoodsRow(const RewardEntry& goods, std::string* name, std::string* picture);
    int getALLPrestigeInfo();
    int getrewardcenterInfoByTid(int tid);
    int getRewardCenterInfoByPKG(int count);
    int getRewardInfoClient(int a, int b);
    int getsubStepCountNew(int adaptType, int step);
    int getSubStepInfoNew(int adaptType, int step, int subStep);
    int getPlottipsInfoNew(int chapter, int stage);
    int loadDrawCardInfo();
    int calcLastTimesOfRed(int count);
    int calcLastTimesOfGold(int count);
    void getSecretObjectClient(int id, COVERT_STORE_INFO& goods);
    // Shows one message per received goods entry on the running scene's
    // message layer; soul entries are turned into the card they belong to.
    void showRewardGoodsText(const char* leading, std::vector<RewardEntry>& goods);

    // Guilds and activities. The ids of the activities running now, largest
    // first, at most capacity of them; the number written.
    std::size_t getServiceBaseHuodongInfoNew(int32_t* ids, std::size_t capacity);
    // The command ids above 10000 before the first other result, at most
    // capacity written (cmds may be null); the number found, or -1.
    int getBaseActivityAllCmd(int value, int32_t* cmds, std::size_t capacity);
    int getBaseHuodongTimeInfoClientNew(int id, int32_t* start, int32_t* end, char* text1, std::size_t cap1,
                                        char* text2, std::size_t cap2);
    void getBaseHuodongTimeInfo(std::tm& begin, std::tm& end, int id);
    int getBaseHuodongResourecesInfo(int a, int b, BaseHuodongResourcesInfo& info);
    // Fills one tier of an activity; the tier is left as it was on failure.
    void getBaseHuodongPackageIDAndOthers(RechargeConsumeGiftItem* item, int activity, int tier);
    int getBuildingValue(int building, int level, int32_t values[7]);
    int getDonationforValue(int a, int b, int32_t values[8]);
    int getAuthorityByPosition(int position, int right);
    int getSocietyPositionHight(int value);
    int getSocietyShopShuaXinYuanBao();
    void getSocietyShopGoodsInfoClient(int id, COVERT_STORE_INFO& goods);
    int getScocietyManagerApplyForWar(int a, int b, int32_t* value);
    int checkTodaySocietyWarStatus(int a, int b, int32_t* value);
    int getEverydayDescription(char* text, std::size_t capacity, int a, int b);
    int getEverydayotherDescription(char* text, std::size_t capacity, int a, int b);
    int getlegoinswarinfo(int32_t* first, int32_t* second, int32_t* third, int32_t* fourth);

protected:
    CLocalInfo() = default;
    ~CLocalInfo() = default;

    playerBaseInfo m_playerInfo;
    char m_scriptDir[1024] = {};
    int32_t m_drawCardInfo[9] = {};
    int32_t m_littleFriendLevels[8] = {};
};

}  // namespace velkor

#endif
