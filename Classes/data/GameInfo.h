/*
 * Declares the client's session store and the process-wide tables beside it: the 92 message texts,
 * the five once-per-session markers with a reference name for each slot, and the GameInfo class.
 * Screens and reply handlers reach GameInfo through getInstance, put data in through add, set and
 * update calls, and read it back through getters. Many of those getters return references into the
 * store's own members, so edits through them change the store. Lists read by position go through
 * entryOrEmpty, which falls back to one static empty record per record type. The state of a single
 * screen area sits in type-keyed slots that area<Area>() builds on first use and that are freed
 * with the store. The constructor and destructor are private, so creation and destruction go
 * through the class's own members such as getInstance and destroyInstance.
 */
#ifndef VELKOR_DATA_GAMEINFO_H
#define VELKOR_DATA_GAMEINFO_H

#include <cstdint>
#include <ctime>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "CCGeometry.h"
#include "data/BattleCardInfo.h"
#include "data/BattleRecords.h"
#include "data/Card.h"
#include "data/FeatureRecords.h"
#include "data/Information.h"
#include "data/ItemRecords.h"
#include "data/LocalInfo.h"
#include "data/PlayerRecords.h"
#include "data/SceneIds.h"
#include "data/UserInfo.h"
#include "data/VectorMap.h"

namespace cocos2d {
// Declared rather than included because the store only keeps and hands back a CCSprite pointer
// (the red-dot sprite), which needs no complete class.
class CCSprite;
}

// The 92 fixed client message texts, read by the screens by index. Filled by
// GameInfo::init; null before.
constexpr int kClientErrorTextCount = 92;
// One array shared by every file that includes this header. Valid indices are 0 to
// kClientErrorTextCount - 1 (0 to 91). The named count gives the alias below its exact array type,
// so both names have the same bound.
extern const char* g_clientErrorText[kClientErrorTextCount];

// The 92 texts under the name the shell and the main scene use.
inline const char* (&clientErrorTexts)[kClientErrorTextCount] = g_clientErrorText;

// Once-per-sign-in markers of the home screens and the main scene; zeroed by
// GameInfo::init and GameInfo::clearSceneID. Each also has a name of its own.
extern int32_t g_oncePerSessionFlags[5];
// Login-gift (10085) and coin-tree (10087) state replies seen.
inline int32_t& g_loginGiftReplies = g_oncePerSessionFlags[0];
// The named markers are references into g_oncePerSessionFlags, not copies. Writing
// g_coinTreeReplies writes slot 1, and zeroing the array resets every name at once.
// g_activeRequestFrom further down is one more name for slot 2, so it and g_activeResultReplies
// are the same int.
inline int32_t& g_coinTreeReplies = g_oncePerSessionFlags[1];
// 1 once the seven-day state (10065) was asked, 2 when the seven-day button asked it.
inline int32_t& g_activeResultReplies = g_oncePerSessionFlags[2];
// Raised by the first back layer that loads the world boss table.
inline int32_t& g_worldBossListLoaded = g_oncePerSessionFlags[3];
// The home screen's entry: 0 fresh, 1 after a reconnection, 2 once its
// first-entry requests went out.
inline int32_t& g_shouYeEntryState = g_oncePerSessionFlags[4];

// Why the last seven-day request was sent: 0 none since the store's reset, 1
// the automatic request, 2 a seven-day button of the home screen.
inline int32_t& g_activeRequestFrom = g_activeResultReplies;
// The 1-based day of the first seven-day reward not taken yet (8 when all
// are taken), which the reward layer opens on.
extern int32_t g_activeFirstOpenDay;

// The client's single store of session data: the player record, cards and
// team, bag, battles, messages, rankings, guild, world boss, bounties and the
// screen state that must survive a scene change. One instance from the first
// getInstance until sign-out (destroyInstance), then thrown away whole, so a
// new sign-in starts from the constructor's defaults.
//
// Main thread only, but for the sign-in connection results below, which
// live outside the store.
//
// Getters that take an index answer an index at or beyond the end with one
// process-wide empty record; callers never change these shared records.
// Scene id 100 stands for no scene.
class GameInfo : public velkor::CLocalInfo {
public:
    // Records that belong to the store.
    using ROBBERY_RESULT = gameinfo::ROBBERY_RESULT;
    using WORLDBOSS_RESULT = gameinfo::WORLDBOSS_RESULT;
    using FRIENDPK_RESULT = gameinfo::FRIENDPK_RESULT;
    using WANTEDPK_RESULT = gameinfo::WANTEDPK_RESULT;
    using TQTCHALLENGE_RESULT = gameinfo::TQTCHALLENGE_RESULT;
    using MATERIAL_COMBINERESULT = gameinfo::MATERIAL_COMBINERESULT;
    using MATERIAL_SHOWINFO = gameinfo::MATERIAL_SHOWINFO;
    using MaterialPlayerInfo = gameinfo::MaterialPlayerInfo;
    using TOWER_BASE_INFO = gameinfo::TOWER_BASE_INFO;
    using TOWER_RANK_INFO = gameinfo::TOWER_RANK_INFO;
    using GAME_USE_STATUS = gameinfo::GAME_USE_STATUS;
    using BATTLE_GONGHUI_MEMBERINFO = gameinfo::BATTLE_GONGHUI_MEMBERINFO;
    using BATTLE_GONGHUI_FIGHTING_PAIR = gameinfo::BATTLE_GONGHUI_FIGHTING_PAIR;
    using BATTLE_GONGHIU_MEMBER_FIGHTING_ALLINFO = gameinfo::BATTLE_GONGHIU_MEMBER_FIGHTING_ALLINFO;
    using BATTLE_GONGHUI_SOCIETY_INFO = gameinfo::BATTLE_GONGHUI_SOCIETY_INFO;
    using BATTLE_GONGHUI_DETAIL_4VEC = gameinfo::BATTLE_GONGHUI_DETAIL_4VEC;
    using BATTLE_SOCIETY_STATUS = gameinfo::BATTLE_SOCIETY_STATUS;
    using LAST_SOCIETY_WAR_INFO = gameinfo::LAST_SOCIETY_WAR_INFO;
    using TONGQUETAI_PLAYERINFO = gameinfo::TONGQUETAI_PLAYERINFO;
    using TONGQUETAI_LINGJIANG = gameinfo::TONGQUETAI_LINGJIANG;
    using TQTZEROTIMERANK_RESULT = gameinfo::TQTZEROTIMERANK_RESULT;
    using BATTLE_RESULT_ARMYINFO = gameinfo::BATTLE_RESULT_ARMYINFO;
    using WORLD_BOSS_LIST_INFO = gameinfo::WORLD_BOSS_LIST_INFO;
    using ALL_WORLD_BOSS_HARM_INFO = gameinfo::ALL_WORLD_BOSS_HARM_INFO;
    using REWARD_CENTER_STATUS_INFO = gameinfo::REWARD_CENTER_STATUS_INFO;
    using UserUpdateInfo = gameinfo::UserUpdateInfo;
    using FinalRoundInfo = gameinfo::FinalRoundInfo;
    using RANK_KIND = int32_t;
    using XUANSHANG_TYPE = int32_t;

    // One entry of the battle speed table: a speed step and the factor that goes with it.
    // getBattleSpeed returns the current entry by value, so changing the returned struct does not
    // reach the store.
    struct BattleSpeed {
        int32_t speed = 1;
        // The declared default for a default-built entry is step 1 with factor 1.5.
        float factor = 1.5f;
    };

    // The running scene's id; 100 (no scene) before the first scene.
    static int runningSceneId();

    // ---- life ----
    static GameInfo* getInstance();
    // Ends the single instance. The area slots are held by unique_ptr and are destroyed with it,
    // so any reference taken from area<>() or from a getter that returns a member becomes
    // dangling. The static empty records of entryOrEmpty are not part of the store and outlive it.
    static void destroyInstance();

    // The state of one screen area that is not in this class: a struct in
    // its own small header (data/areas/), made on first use and gone with the
    // store at sign-out. New state of a screen goes there, so a new field
    // rebuilds the files of that area, not everything that includes this
    // header:
    //   GuildWarArea& war = GameInfo::getInstance()->area<GuildWarArea>();
    template <class Area>
    Area& area();
    // A step separate from construction. getInstance only yields the object, while init is what
    // fills the shared message texts and resets the markers. A screen that reads g_clientErrorText
    // before init sees null pointers.
    void init();

    // ---- virtual operations, in slot order ----
    virtual void changeBattleSpeed();
    virtual BattleSpeed getBattleSpeed() { return m_battleSpeed; }
    virtual void setShengJieNum(int num) { m_shengJieNum = num; }
    // The member's declared default is -1, so -1 here means setShengJieNum has not stored a number
    // since the store was built.
    virtual int getShengJieNum() { return m_shengJieNum; }
    virtual int getShouYeActivityValue() { return m_shouYeActivityValue; }
    virtual void setShouYeActivityValue(int value) { m_shouYeActivityValue = value; }
    virtual void setYueKaInfo(int v0, int v1, int v2, int v3, int v4, int v5, int v6);
    // Takes a bare pointer with no length. The caller's buffer must be at least as long as what
    // the definition writes. The matching member, m_yueKa, has seven entries, the same count as
    // the arguments of setYueKaInfo.
    virtual void getYueKaInfo(int* out);
    virtual int getSocietyWarItemValue() { return m_societyWarItemValue; }
    virtual void setSocietyWarItemValue(int value) { m_societyWarItemValue = value; }
    virtual int getSocietyWarIndex() { return m_societyWarIndex; }
    virtual void setSocietyWarIndex(int index) { m_societyWarIndex = index; }
    // The server offset is kept in whole seconds as an int. The time zone offset below is a
    // separate value, so neither setter changes the other.
    virtual int getServerTimeDiff() { return m_serverTimeDiff; }
    virtual void setServerTimeDiff(int seconds) { m_serverTimeDiff = seconds; }
    virtual int getTimeZoneOffset() { return m_timeZoneOffset; }
    virtual void setTimeZoneOffset(int seconds) { m_timeZoneOffset = seconds; }
    virtual int getSocietyWarState() { return m_societyWarState; }
    virtual void setSocietyWarState(int state) { m_societyWarState = state; }
    virtual int getWantedCompleteQuality() { return m_wantedCompleteQuality; }
    virtual void setWantedCompleteQuality(int value) { m_wantedCompleteQuality = value; }
    // The four wanted-rank records share one array. These pairs read and write slots 0, 1, 2 and 3
    // in that order, and the clear functions in the bounty section reset the same slots to
    // zeroedWantedRank(). Each getter returns a copy of its slot.
    virtual velkor::WANTEDRANK_INFO getWantedRankOne() { return m_wantedRank[0]; }
    virtual void setWantedRankOne(const velkor::WANTEDRANK_INFO& info) { m_wantedRank[0] = info; }
    virtual velkor::WANTEDRANK_INFO getWantedRankOneFirst() { return m_wantedRank[1]; }
    virtual void setWantedRankOneFirst(const velkor::WANTEDRANK_INFO& info) { m_wantedRank[1] = info; }
    virtual velkor::WANTEDRANK_INFO getWantedRankAll() { return m_wantedRank[2]; }
    virtual void setWantedRankAll(const velkor::WANTEDRANK_INFO& info) { m_wantedRank[2] = info; }
    virtual velkor::WANTEDRANK_INFO gettoWantedRankAll() { return m_wantedRank[3]; }
    virtual void settoWantedRankAll(const velkor::WANTEDRANK_INFO& info) { m_wantedRank[3] = info; }
    // The member's declared default is true, so the home-screen activity dot counts as raised
    // until a caller lowers it.
    virtual bool getShouYeActivityRed() { return m_shouYeActivityRed; }
    virtual void setShouYeActivityRed(bool red) { m_shouYeActivityRed = red; }
    virtual int getShouYeState() { return m_shouYeState; }
    virtual void setShouYeState(int state) { m_shouYeState = state; }
    // Both directions copy the whole record: the setter takes it by value and the getter returns
    // it by value.
    virtual LAST_SOCIETY_WAR_INFO getLastSocietyWarInfo() { return m_lastSocietyWar; }
    virtual void setLastSocietyWarInfo(LAST_SOCIETY_WAR_INFO info) { m_lastSocietyWar = info; }
    virtual int getGongHuiBattleValue() { return m_gongHuiBattleValue; }
    virtual void setGongHuiBattleValue(int value) { m_gongHuiBattleValue = value; }

    // ---- scalar state ----
    static int calcRecoverValue(int elapsed, int secondsPerPoint, int cap, int current);
    // Screen adaptation. The ratio (1.0 unless a screen wants part of it)
    // times the design height a tall screen adds above 960; screens add it to
    // y coordinates, so it is 0 on the 960-high design.
    static float getAdaptOffsetX(float ratio);
    // Half the design width the adaptation leaves over at each side.
    static int getAdaptMarginX();
    // The new-player guide's adaptation type: set to 4 and answered.
    static int setAdaptType();
    // The engine window's frame size; zero before the window exists.
    static cocos2d::CCSize getFrameSize();
    // Returns a reference to the member and there is no setter, so callers both read the off time
    // and assign it through this reference.
    int& getSystemOffTime() { return m_systemOffTime; }
    int getLockIndex() const { return m_lockIndex; }
    void setLockIndex(int index) { m_lockIndex = index; }
    int getNewGuideFlag() const { return m_newGuideFlag; }
    void setNewGuideFlag(int flag) { m_newGuideFlag = flag; }
    int getNewGuideTid() const { return m_newGuideTid; }
    void setNewGuideTid(int tid) { m_newGuideTid = tid; }
    int getNewGuidePage() const { return m_newGuidePage; }
    void setNewGuidePage(int page) { m_newGuidePage = page; }
    bool getLevelUpDelay() const { return m_levelUpDelay; }
    void setLevelUpDelay(bool delay) { m_levelUpDelay = delay; }
    // Returns a reference, so a screen can change single fields of the record in place.
    UserUpdateInfo& getUserUpdateInfo() { return m_userUpdateInfo; }
    // Replaces the whole record using aggregate initialisation from the three values. Any member
    // of UserUpdateInfo beyond that three-value array goes back to its default rather than keeping
    // its old value.
    void setUserUpdateInfo(int v0, int v1, int v2) { m_userUpdateInfo = UserUpdateInfo{{v0, v1, v2}}; }
    // The member's declared default is true.
    bool getReInConnectFlag() const { return m_reconnectFlag; }
    void setReInConnectFlag(bool flag) { m_reconnectFlag = flag; }
    bool getContinueFladg() const { return m_continueFlag; }
    void setContinueFlag(bool flag) { m_continueFlag = flag; }
    // The foreground flag is raised only by set_ and lowered only by clear_. Reading it does not
    // lower it, so a reader that must act once has to call clear_ itself.
    bool get_Enterforeground_flag() const { return m_enterForeground; }
    void set_Enterforeground_flag() { m_enterForeground = true; }
    void clear_Enterforeground_flag() { m_enterForeground = false; }
    // Same raise, read and clear pattern as the foreground flag: the PVP-time flag stays up until
    // clear_update_PVPtime_flag runs.
    bool get_update_PVPtime_flag() const { return m_updatePvpTime; }
    void set_update_PVPtime_flag() { m_updatePvpTime = true; }
    void clear_update_PVPtime_flag() { m_updatePvpTime = false; }
    bool getMusicStop() const { return m_musicStop; }
    void setMusicStop(bool stop) { m_musicStop = stop; }
    bool getHongDianView() const { return m_hongDianView; }
    void setHongDianView(bool view) { m_hongDianView = view; }
    // Stores the pointer exactly as given; nothing here retains or releases the sprite. The store
    // therefore does not keep it alive, and a removed sprite's pointer stays here until a new one,
    // or null, is set.
    void setHongDianSprite(cocos2d::CCSprite* sprite) { m_hongDianSprite = sprite; }
    cocos2d::CCSprite* getHongDianSprite() const { return m_hongDianSprite; }
    // A second name for the same pointer: the activity red dot and the hong dian sprite are one
    // slot, so setting either replaces both.
    void setActivityRedDot(cocos2d::CCSprite* sprite) { setHongDianSprite(sprite); }
    cocos2d::CCSprite* getActivityRedDot() const { return getHongDianSprite(); }
    // Copies the whole std::tm, so the caller's struct can change afterwards without affecting the
    // store.
    void setGameServerTime(const std::tm& time) { m_serverTime = time; }
    bool getGameServerTime(std::tm& out) const;
    // A null name stores an empty string, because building a std::string from a null pointer is
    // undefined behaviour.
    void SetNameTemp(const char* name) { m_nameTemp = name ? name : ""; }
    // Returns a copy, so the caller's string stays the same if SetNameTemp is called again.
    std::string GetNameTemp() const { return m_nameTemp; }
    // The time_t is narrowed into an int32_t member. Values within plus or minus 2147483647 come
    // back unchanged from gettimeCompareServer, and values outside that range do not survive the
    // conversion.
    void settimeCompareServer(time_t value) { m_timeCompareServer = static_cast<int32_t>(value); }
    time_t gettimeCompareServer() const { return m_timeCompareServer; }
    int getSwitchCallbackJoin() const { return m_switchCallbackJoin; }
    void setSwitchCallbackJoin(int value) { m_switchCallbackJoin = value; }
    bool getShowSceneChange() const { return m_showSceneChange; }
    void SetShowSceneChange(bool show) { m_showSceneChange = show; }
    void SetshowNewUI(bool show) { m_showNewUI = show; }
    bool GetshowNewUI() const { return m_showNewUI; }
    void setAbleeOnlineReward(bool able) { m_ableOnlineReward = able; }
    bool getAbleeOnlineReward() const { return m_ableOnlineReward; }
    void setAbleSevenDay(bool able) { m_ableSevenDay = able; }
    bool getAbleSevenDay() const { return m_ableSevenDay; }
    void setUpdateCardFlag(int flag) { m_updateCardFlag = flag; }
    int getUpdateCardFlag() const { return m_updateCardFlag; }
    // The three values go into m_staminaTimes in argument order: stamina at 0, deltatime at 1,
    // increasepresecond at 2.
    void setTiLiTime(int stamina, int deltatime, int increasepresecond) {
        m_staminaTimes[0] = stamina; m_staminaTimes[1] = deltatime; m_staminaTimes[2] = increasepresecond;
    }
    // Returns a pointer to the three-entry member array, in the order setTiLiTime stored them.
    // Only indices 0 to 2 exist, and the pointer lives as long as the store.
    const int32_t* getTiLiTime() const { return m_staminaTimes; }

    // ---- card stores and the lineup ----
    void setGeneralCardTotal(int total) { m_generalTotal = total; }
    // Only the equip total has a getter. The general, skill and formation totals are stored here
    // but read back through no member declared in this class.
    void setEquipCardTotal(int total) { m_equipTotal = total; }
    int getEquipCardTotal() const { return m_equipTotal; }
    void setSkillCardTotal(int total) { m_skillTotal = total; }
    void setFormationCardTotal(int total) { m_formationTotal = total; }
    // The formation total the main scenes keep for the task woken by event 32.
    void setEvent32Value(int total) { setFormationCardTotal(total); }
    // The value passes through int16_t before it is stored in the 32-bit member. Only -32768 to
    // 32767 survive unchanged; for example, 40000 comes back from getCardListValue as -25536.
    void setCardListValue(int value) { m_cardListValue = static_cast<int16_t>(value); }
    int getCardListValue() const { return m_cardListValue; }
    // Four separate BattleCardInfo objects: the player's own lineup, another player's lineup, the
    // player's little friends and another player's little friends. Each getter returns a reference
    // to its own object.
    velkor::BattleCardInfo& getBattleCardInfo() { return m_battleCardInfo; }
    velkor::BattleCardInfo& getOtherPlayerBattleCardInfo() { return m_otherBattleCardInfo; }
    velkor::BattleCardInfo& getLittleFriendsCardInfo() { return m_littleFriends; }
    velkor::BattleCardInfo& getOtherLittleFriendsCardInfo() { return m_otherLittleFriends; }

    // Template fills: the card's client values from the scripts; a template
    // the scripts do not know gets its kind's default display values.
    // 0 when the scripts know the template.
    int getGeneralCardInfo(velkor::GeneralCardEx& card, int tid, int star, int level, int upclass);
    int getEquipCardInfo(velkor::EquipCardEx& card);
    int getEquipCardInfoByTid(velkor::EquipCardEx& card, int tid, int star);
    int getFormationCardInfo(velkor::FormationCardEx& card);
    int getFormationCardInfoByTid(velkor::FormationCardEx& card, int tid);
    int getSkillCardInfo(velkor::SkillCardEx& card);
    int getSkillCardInfoByTid(velkor::SkillCardEx& card, int tid);
    // The large card image of a general template, cut to the 64-byte buffer.
    void getGeneralLargeImageByTid(char* out, int tid, int star);
    // The fourth argument is unnamed and ignored; this overload only passes tid and star on to
    // getGeneralLargeImageByTid.
    void getGeneralLargeImage(char* out, int tid, int star, int) { getGeneralLargeImageByTid(out, tid, star); }

    bool addGeneralCard(const GeneralCardClint& card);
    // The count and the index getter address m_generalStore by position, while the gid getters
    // below address the same store by its key.
    unsigned getGeneralCardCount() const { return m_generalStore.size(); }
    GeneralCardClint* getGeneralCardByIndex(unsigned index);
    // Looks the card up by gid in m_generalStore and fills the caller's own card. The bool result
    // comes straight from the store's getByKey.
    bool getGeneralCardByGid(GeneralCardClint& out, int gid) const { return m_generalStore.getByKey(out, gid); }
    void getGeneralCardExByIndex(velkor::GeneralCardEx& out, unsigned index);
    // Works the addition out against the player's own lineup (m_battleCardInfo), never against the
    // other player's lineup.
    void calcGeneralAddition(velkor::GeneralCardEx& card) { m_battleCardInfo.calcGeneralAddition(card); }
    // Cards the bag shows, counting the line-up and the formation in use by
    // the star filters, the sell mode and the scenes.
    int getGeneralCardShowCount();
    int getFormationCardShowCount();
    void setGeneralAddition(int gid, const GeneralAddition& addition);
    void sortGeneralCard();
    // Removes by gid key, so positions taken from the index getters may refer to different cards
    // afterwards.
    void delGeneralCardByGid(int gid) { m_generalStore.delByKey(gid); }
    void clearGeneralCard() { m_generalStore.clear(); }
    // The four card stores, and the selected cards unless kept.
    void clearCardStores(bool keepSelection = false);
    // Moves cards between two different holders: the lineup kept in m_battleCardInfo and the
    // general store m_generalStore.
    void addAllBattleCardToStore();

    bool addEquipCard(const EquipCardClient& card);
    unsigned getEquipCardCount() const { return m_equipStore.size(); }
    EquipCardClient* getEquipCardByIndex(unsigned index);
    bool getEquipCardByGid(EquipCardClient& out, int gid) const { return m_equipStore.getByKey(out, gid); }
    void clearEquipCard() { m_equipStore.clear(); }
    void getEquipCardExByIndex(velkor::EquipCardEx& out, unsigned index);
    // Replaces the stored equip card under that gid with the one given, keeping the gid as its
    // key.
    void updateEquipCardByGid(int gid, const EquipCardClient& card) { m_equipStore.updateByKey(gid, card); }
    void setEquipCardStatus(int gid, int value);
    void delEquipCardByGid(int gid) { m_equipStore.delByKey(gid); }
    void addBattleEquipToStore();

    bool addFormationCard(const FormationCardClient& card);
    unsigned getFormationCardCount() const { return m_formationStore.size(); }
    FormationCardClient* getFormationCardByIndex(unsigned index);
    bool getFormationCardByGid(FormationCardClient& out, int gid) const { return m_formationStore.getByKey(out, gid); }
    void clearFormationCard() { m_formationStore.clear(); }
    void getFormationCardExByIndex(velkor::FormationCardEx& out, unsigned index);

    // The card's own gid field is the key. The bool result is whatever the store's addValue
    // returns for that key.
    bool addSkillCard(const SkillCardClient& card) { return m_skillStore.addValue(card.gid, card); }
    // out is a pointer to a pointer, unlike the general, equip and formation gid lookups, which
    // fill a card object that the caller owns.
    bool getSkillCardByGid(SkillCardClient** out, int gid) { return m_skillStore.getByKey(out, gid); }
    void clearSkillCard() { m_skillStore.clear(); }
    void setSkillCardStatus(int gid, int value);
    // A second name that passes the gid and value straight on to setSkillCardStatus.
    void setClientInfoValue(int gid, int value) { setSkillCardStatus(gid, value); }

    void clearNewCardGid() { m_newCardGids.clear(); }
    // No size is passed, so out must have room for every gid held in m_newCardGids.
    int getNewCardGid(int* out) const;

    void setFormationSelectIndex(int index) { m_formationSelectIndex = index; }
    int getFormationSelectIndex() const { return m_formationSelectIndex; }
    void setFormationSelectPos(int pos) { m_formationSelectPos = pos; }
    int getFormationSelectPos() const { return m_formationSelectPos; }

    // The result is keyed by the drawn card's gid and stored in a VectorMap, so the results can
    // also be read back by position.
    bool addDrawCardResult(const velkor::GeneralCardEx& card) { return m_drawCardResults.addValue(card.gid, card); }
    void clearDrawCardResult() { m_drawCardResults.clear(); }
    unsigned getDrawCardResultCount() const { return m_drawCardResults.size(); }
    velkor::GeneralCardEx* getDrawCardResultByIndex(unsigned index);

    // Takes the client-side formation card but stores the extended FormationCardEx form, which
    // getCurrentFormationCard returns by reference.
    void setCurrentFormationCard(const FormationCardClient& card);
    velkor::FormationCardEx& getCurrentFormationCard() { return m_currentFormation; }

    // The page counters increase before they are returned. After initGeneralCardPage, three calls
    // to getGeneralCardPage return 1, 2 and 3.
    void initGeneralCardPage() { m_generalPage = 0; }
    int getGeneralCardPage() { return ++m_generalPage; }
    void initEquipCardPage() { m_equipPage = 0; }
    int getEquipCardPage() { return ++m_equipPage; }
    // Reads the equip page without advancing it. Right after initEquipCardPage it returns 0, and
    // after one getEquipCardPage call it returns 1.
    int getNowEquipCardPage() const { return m_equipPage; }
    void initFormationCardPage() { m_formationPage = 0; }
    int getFormationCardPage() { return ++m_formationPage; }

    int getTeamFlag() const { return m_teamFlag; }
    void setTeamFlag(int flag) { m_teamFlag = flag; }
    void setTeamBag(int value) { m_teamBag = value; }
    int getLittleFriendFlag() const { return m_littleFriendFlag; }
    // The flag is stored in 16 bits, so only -32768 to 32767 round-trip. The other little-friend
    // level below has the same limit.
    void setLittleFriendFlag(int flag) { m_littleFriendFlag = static_cast<int16_t>(flag); }
    int getOtherLittleFriendLevel() const { return m_otherLittleFriendLevel; }
    void setOtherLittleFriendLevel(int level) { m_otherLittleFriendLevel = static_cast<int16_t>(level); }
    // The hand card changes in two steps. sethandtmptid stages a card and settmptotid copies the
    // staged card over the hand card; until then, gethandtid still returns the old hand card.
    void sethandtid(const Card& card) { m_handCard = card; }
    Card& gethandtid() { return m_handCard; }
    void sethandtmptid(const Card& card) { m_handCardTemp = card; }
    void settmptotid() { m_handCard = m_handCardTemp; }

    // These lineup calls all forward to m_battleCardInfo. The little-friend calls further down
    // forward to m_littleFriends, which is the same BattleCardInfo type with its own compose list.
    void addBattleCard(const GeneralInBattle& general) { m_battleCardInfo.addGeneralInBattle(general); }
    void clearBattleCard() { m_battleCardInfo.clearBattleCompose(); }
    unsigned getBattleCardCount() const { return m_battleCardInfo.getBattleComposeSize(); }
    velkor::BATTLE_COMPOSE& getBattleComposeByIndex(unsigned index) { return m_battleCardInfo.getBattleComposeByIndex(index); }
    GeneralCardClint& getBattleGeneralByIndex(unsigned index) { return m_battleCardInfo.getGeneralByIndex(index); }
    // Two searches over the same lineup: one by the general's gid, one by the gid of an equip card
    // worn in it. Both return a position in the compose list.
    int findBattleCardByGid(int gid) const { return m_battleCardInfo.findIndexByGid(gid); }
    int findBattleCardByEquipGid(int gid) const { return m_battleCardInfo.findIndexByEquipGid(gid); }
    int setBattleCardStateByGid(int gid, int value) { return m_battleCardInfo.setGeneralStateByGid(gid, value); }
    bool takeOffBattleEquipByIndex(unsigned index, int equipGid) { return m_battleCardInfo.takeOffEquipByIndex(index, equipGid); }
    int takeOffBattleEquipByGid(int gid, int equipGid) { return m_battleCardInfo.takeOffEquipByGid(gid, equipGid); }
    void getGeneralInBattleByIndex(velkor::GeneralCardEx& out, unsigned index) {
        m_battleCardInfo.getGeneralInBattleByIndex(out, index);
    }
    void getGeneralInBattleDetail(velkor::BattleCardEx& out, unsigned index) {
        m_battleCardInfo.getGeneralInBattleDetail(out, index);
    }
    // Equipping has an index form and a gid form, mirroring the two take-off calls above. Both
    // change m_battleCardInfo.
    void setBattleEquipByIndex(unsigned index, const EquipCard& card) { m_battleCardInfo.setEquipByIndex(index, card); }
    void setBattleEquipByGid(int gid, const EquipCard& card) { m_battleCardInfo.setEquipByGid(gid, card); }
    void addLittleFriendCard(const GeneralInBattle& general) { m_littleFriends.addGeneralInBattle(general); }
    void clearLittleFriendCard() { m_littleFriends.clearBattleCompose(); }
    int findLittleFriendByGid(int gid) const { return m_littleFriends.findIndexByGid(gid); }
    unsigned getLittleFriendCount() const { return m_littleFriends.getBattleComposeSize(); }
    velkor::BATTLE_COMPOSE& getLittleFriendCompose(unsigned index) { return m_littleFriends.getBattleComposeByIndex(index); }
    // Goes to m_otherLittleFriends, the other player's list, and leaves the player's own little
    // friends unchanged.
    void addOtherLittleFriendCard(const GeneralInBattle& general) { m_otherLittleFriends.addGeneralInBattle(general); }
    void clearOtherLittleFriendCard() { m_otherLittleFriends.clearBattleCompose(); }

    // ---- bag, items, filters and chosen materials ----
    void setSellDlgInfo(const int* values);
    int* getSellDlgInfo() { return m_sellDlg; }
    void clearSellDlgInfo();
    void setSellFlag(bool flag) { m_sellFlag = flag; }
    bool getSellFlag() const { return m_sellFlag; }
    void setSelectFlag(bool flag) { m_selectFlag = flag; }
    bool getSelectFlag() const { return m_selectFlag; }

    // Items: the scripts' templates with what the bag owns. The all-templates
    // flag pages through every template, otherwise through the owned items in
    // the order they were first owned. 0, or -1 when there is no such item.
    int getToolCount(bool allTemplates);
    int getShopToolCount();
    int getToolInfoByIndex(velkor::ToolInfo& out, int index, bool allTemplates);
    int getShopToolInfoByIndex(velkor::ToolInfo& out, int index);
    int getVipToolInfoByIndex(velkor::ToolInfo& out, int index);
    int getToolInfoByTid(velkor::ToolInfo& out, int id);
    int getOwnedToolCount() const;
    // Owned ids are 16-bit, matching the key type of m_bag.
    int16_t getOwnedToolId(unsigned index) const;
    ToolOnlineInfo& getToolOnlineInfo(int id);
    void updateToolNum(int id, int count, int state1, int state2);
    ToolOnlineInfo& addToolCount(int id);
    void clearToolCounts();
    // Only one use can be pending at a time: the store has a single id field and a single count
    // field for it, filled here and consumed by applyPendingUseTool.
    void setPendingUseTool(int id, int count);
    bool applyPendingUseTool();

    // The filters and their backup are two separate nine-slot arrays of uint8_t. Changing one
    // array does not change the other.
    int getBagFilter(int index) const;
    void setBagFilter(int index, int value);
    void setBagFilterBackup(int index, int value);
    int getBagFilterBackup(int index) const;
    // The content value is unsigned and starts at 0. The switch beside it is declared true by
    // default.
    void setBagContent(unsigned content) { m_bagContent = content; }
    unsigned getBagContent() const { return m_bagContent; }
    void setBagContentSwitch(bool on) { m_bagContentSwitch = on; }
    bool isBageContentSwitch() const { return m_bagContentSwitch; }
    // Stores the total experience with no getter declared in this class.
    void setBagtotalExp(int exp) { m_bagTotalExp = exp; }
    void setSelTotalSliver(int silver) { m_selTotalSilver = silver; }
    int getSelTotalSliver() const { return m_selTotalSilver; }
    void setShowCardFlag(int flag) { m_showCardFlag = flag; }
    int getShowCardFlag() const { return m_showCardFlag; }
    void setSameSceneStatu(int value) { m_sameSceneStatu = value; }
    int getSameSceneStatu() const { return m_sameSceneStatu; }
    void setBagStatu(int value) { m_bagStatu = value; }
    int getBagStatu() const { return m_bagStatu; }
    void setBagFlag(int flag) { m_bagFlag = flag; }
    int getBagFlag() const { return m_bagFlag; }
    void setBagSuipian(bool flag) { m_bagSuipian = flag; }
    bool getBagSuipian() const { return m_bagSuipian; }
    // Stored in 16 bits with a declared default of -2, so -2 here means no value has been set
    // since the store was built.
    void setSmeltingBagFlag(int flag) { m_smeltingBagFlag = static_cast<int16_t>(flag); }
    int getSmeltingBagFlag() const { return m_smeltingBagFlag; }
    void setSmeltingOrReborn(int value) { m_smeltingOrReborn = static_cast<int16_t>(value); }
    int getSmeltingOrReborn() const { return m_smeltingOrReborn; }
    // Resets to 0, the same value as the member's declared default.
    void initSmeltingOrReborn() { m_smeltingOrReborn = 0; }
    void setSmeltingType(int type) { m_smeltingType = static_cast<int16_t>(type); }
    int getSmeltingType() const { return m_smeltingType; }
    // Returns the six-entry array itself, so writes through the pointer change the store just as
    // setSmeltingArr does.
    int* getSmeltingArr() { return m_smeltingArr; }
    void setSmeltingArr(int index, int value);
    void clearSmeltingArr();
    void setshowmoreflg(int flag) { m_showMoreFlag = flag; }
    int getshowmoreflg() const { return m_showMoreFlag; }

    // Appends the index without checking for it, so adding the same index twice lists it twice and
    // getSelectedCardCount counts both.
    void addSelectedCard(unsigned index) { m_selectedCards.push_back(index); }
    void removeSelectedCard(unsigned index);
    // Takes a capacity n for out, unlike getNewCardGid, so the caller states how many indices the
    // buffer can take.
    int getSelectedCard(unsigned* out, int n) const;
    int getSelectedCardCount() const { return static_cast<int>(m_selectedCards.size()); }
    // Returns the earliest index still listed, not the smallest. After adding 5 and then 2, it
    // returns 5. It returns -1 when nothing is selected.
    int getFirstSelectedCard() const { return m_selectedCards.empty() ? -1 : static_cast<int>(m_selectedCards.front()); }
    void clearSelectedCard() { m_selectedCards.clear(); }
    // Each form turns the listed store indices into gids of one card kind, using the private
    // selectedGids helper against the matching store.
    int getSelectedGeneralGid(int* out, int n);
    int getSelectedEquipGid(int* out, int n);
    int getSelectedFormationGid(int* out, int n);

    // Chosen cards sit in a std::map keyed by gid, so a card can be listed only once, and the
    // count is the number of distinct gids. Choosing and the index check take a store index; the
    // ByGid check takes the gid directly.
    void chooseGeneralCard(unsigned index);
    void unchooseGeneralCard(unsigned index);
    bool isGeneralCardChosenByGid(int gid) const { return m_chosenGenerals.count(gid) != 0; }
    bool isGeneralCardChosen(unsigned index);
    void clearChosenGeneralCard() { m_chosenGenerals.clear(); }
    int getChosenGeneralCardCount() const { return static_cast<int>(m_chosenGenerals.size()); }
    int getChosenGeneralCard(int* out, int n);
    // Takes an array of n pointers to extended cards, in contrast to choosing one card by its
    // store index.
    void setChosenGeneralCard(velkor::GeneralCardEx* const* cards, int n);
    void restoreChosenGeneralCard();
    // A second name that only calls restoreChosenGeneralCard.
    void putChosenGeneralCardFront() { restoreChosenGeneralCard(); }

    // Works like the general choice above, with m_chosenEquips keyed by equip gid.
    void chooseEquipCard(unsigned index);
    void unchooseEquipCard(unsigned index);
    bool isEquipCardChosenByGid(int gid) const { return m_chosenEquips.count(gid) != 0; }
    bool isEquipCardChosen(unsigned index);
    void clearChosenEquipCard() { m_chosenEquips.clear(); }
    int getChosenEquipCardCount() const { return static_cast<int>(m_chosenEquips.size()); }
    int getChosenEquipCard(int* out, int n);
    void setChosenEquipCard(velkor::EquipCardEx* const* cards, int n);
    void restoreChosenEquipCard();
    void putChosenEquipCardFront() { restoreChosenEquipCard(); }

    // Works like the general choice above, with m_chosenFormations keyed by formation gid.
    void chooseFormationCard(unsigned index);
    void unchooseFormationCard(unsigned index);
    bool isFormationCardChosenByGid(int gid) const { return m_chosenFormations.count(gid) != 0; }
    bool isFormationCardChosen(unsigned index);
    void clearChosenFormationCard() { m_chosenFormations.clear(); }
    int getChosenFormationCardCount() const { return static_cast<int>(m_chosenFormations.size()); }
    int getChosenFormationCard(int* out, int n);
    void setChosenFormationCard(velkor::FormationCardEx* const* cards, int n);
    void restoreChosenFormationCard();
    void putChosenFormationCardFront() { restoreChosenFormationCard(); }

    // ---- scene history, straight-to-battle mode, upgrade states ----
    void setShengJie(const velkor::GeneralCardEx& card) { m_shengJie = card; }
    // Returns a reference to the stored copy, so changes made through it stay in the store until
    // setShengJie replaces the card.
    velkor::GeneralCardEx& getShengJie() { return m_shengJie; }
    void pushSceneID(int id);
    // The popped entry is kept in m_poppedScene, which undoPopSceneID reads. That is a single
    // optional, so only the most recent pop can be taken back.
    int popSceneID();
    // Takes the last pop back: the entry it dropped returns and the next
    // scene is recorded again.
    void undoPopSceneID();
    int getLastSceneID() const;
    // The scene parameter and the list of added parameter values go with the scene history.
    // Reading a value by index has its own bounds handling in its definition.
    void setSceneParam(int value);
    int getSceneParam() const;
    void addSceneParamValue(int value);
    int getSceneParamValue(unsigned index) const;
    void clearSceneID();
    unsigned getSceneHistorySize() const { return static_cast<unsigned>(m_sceneHistory.size()); }
    // A read-only view of the history list itself, so callers can walk it in order without
    // copying.
    const std::list<SCENE_ID>& getSceneHistory() const { return m_sceneHistory; }
    // The member's declared default is kSceneNone.
    void setPreSceneID(int id) { m_preSceneId = id; }
    int getPreSceneID() const { return m_preSceneId; }
    void setOnBackPageState(bool on) { m_backPage = on; }
    bool isOnBackPage() const { return m_backPage; }

    // Straight-to-battle mode uses m_goStraight, the battle id and the remembered scene and entry.
    // restoreGoStraightScene puts back the remembered scene state.
    bool Battle_isGoStraightToBattle() const { return m_goStraight; }
    void Battle_setGoStraightToBattle(bool on);
    void Battle_setCurrentBattleId(int id);
    bool Battle_isGoStraightBattleId(int id) const;
    void Battle_restoreGoStraightScene();
    // A second name that only calls Battle_restoreGoStraightScene.
    void Battle_restoreSceneEntry() { Battle_restoreGoStraightScene(); }

    // One setter for each card kind that can be upgraded. Each converts the given card into the
    // matching extended upgrade card, and the getters below return that card by reference.
    void setUpdateGeneralCard(const GeneralCard& card);
    void setUpdateEquipCard(const EquipCard& card);
    void setUpdateFormationCard(const FormationCardClient& card);
    void setUpdateSkillCard(const SkillCardClient& card);
    bool nextAutoUpdateStep();
    // The general and skill upgrade cards are returned by reference to members directly. The equip
    // and formation getters are defined out of line.
    velkor::GeneralCardEx& getUpdateGeneralCard() { return m_updateGeneral; }
    velkor::SkillCardEx& getUpdateSkillCard() { return m_updateSkill; }
    velkor::EquipCardEx& getUpdateEquipCard();
    velkor::FormationCardEx& getUpdateFormationCard();
    // Sets the state to kUpdateWaiting (101). getUpdateState returns the raw int, so callers
    // compare it with the UpdateState values 100 to 105. The declared starting state is
    // kUpdateIdle (103).
    void startUpdateWait() { m_updateState = kUpdateWaiting; }
    void endUpdateWait();
    void cancelUpdateWait();
    // A second name that only calls cancelUpdateWait.
    void markUpdateWaitInterrupted() { cancelUpdateWait(); }
    int getUpdateState() const { return m_updateState; }
    // The steps are held in a deque of ints, from which nextAutoUpdateStep works.
    // getAutoUpdateListSize reports how many are still held.
    void setAutoUpdateList(const std::deque<int>& steps);
    void clearAutoUpdateList();
    unsigned getAutoUpdateListSize() const { return static_cast<unsigned>(m_autoUpdateSteps.size()); }
    void setAutoUpdateSilver(int silver) { m_autoUpdateSilver = silver; }
    // Overwrites the inherited player record's silver with the staged amount instead of adding it.
    // With 500 staged and 1200 held, the player ends up with 500.
    void applyAutoUpdateSilver() { m_playerInfo.silver = m_autoUpdateSilver; }

    // A null name is skipped. The name is copied into a std::string, so the caller's buffer may go
    // away afterwards, and a name added twice is kept once because the container is a set.
    void addEffectFile(const char* file) { if (file) m_effectFiles.insert(file); }
    // A second name for addEffectFile. Sprite-frame files and effect files go into the same set
    // and are unloaded together.
    void addSpriteFramesFile(const char* file) { addEffectFile(file); }
    // Hands every remembered effect to the running scene for unloading, in
    // name order, then forgets them all.
    void unloadEffectFiles();
    // A second name that only calls unloadEffectFiles.
    void removeSpriteFramesFiles() { unloadEffectFiles(); }

    // ---- server list, connection results, accounts ----
    GameInfo& setLoginType(int type) { m_loginType = type; return *this; }
    int getLoginType() const { return m_loginType; }
    // Servers are kept in a VectorMap keyed by a string and read back by position through
    // getServerInfoByIndex.
    void addServerInfo(const CServerInfo& server);
    // Takes a non-const reference, unlike addServerInfo, so the definition is free to change the
    // record the caller passed.
    bool addServerInfoToFront(CServerInfo& server);
    bool getServerInfoByIndex(CServerInfo& out, unsigned index) const;
    unsigned getServerInfoCount() const { return m_servers.size(); }
    void clearServerInfo() { m_servers.clear(); }
    // The current server is held as a plain position and is not tied to the list. clearServerInfo
    // leaves it unchanged.
    int getCurrentServerIndex() const { return m_currentServerIndex; }
    void setCurrentServerIndex(int index) { m_currentServerIndex = index; }
    // Writes into the caller's buffer of cap bytes, with the player gid as input.
    void getRechargeUrl(char* out, std::size_t cap, int gid) const;
    // Sign-in connection results: the handshake counter and the resolver's
    // answer. The network thread counts handshakes and the resolver thread
    // stores its answer while sign-out may be destroying the store, so these
    // live outside any one store, process-wide and synchronised: nothing a
    // thread writes can be freed under it. The resolver raises the finished
    // flag last; read the others after seeing it.
    static void initdenglucishu();
    static void biandenglucishi();
    static int getdenglucishu();
    static void setThreadFinish(bool finished);
    static bool getThreadFinish();
    // The address is passed and returned as std::string by value, so the reader gets its own
    // string even if the resolver stores a new address afterwards.
    static void setIpAddress(const std::string& address);
    static std::string getIpAddress();
    static void setPort(int port);
    static int getPort();
    static void setAnalyzeIpSuccess(int result);
    static int getAnalyzeIpSuccess();
    void setSeverVersion(unsigned version) { m_serverVersion = version; }
    unsigned getServerVersion() const { return m_serverVersion; }
    // The URL goes into a 256-byte member buffer. getUpdataUrl returns a pointer into that buffer,
    // so the text it points to changes with the next setUpdataUrl call.
    void setUpdataUrl(const char* url);
    const char* getUpdataUrl() const { return m_updateUrl; }
    // The share flag is raised on success, read by IsSuccess without being lowered, and lowered
    // only by ThirdPartyShare_clear.
    void ThirdPartyShare_success() { m_shareSuccess = true; }
    bool ThirdPartyShare_IsSuccess() const { return m_shareSuccess; }
    void ThirdPartyShare_clear() { m_shareSuccess = false; }
    // Remembers the social account signed in with (user defaults); a null
    // open id keeps the remembered third-party account.
    static void saveThirdPartyAccount(const char* nickname, const char* openId);
    // A second name that only calls saveThirdPartyAccount.
    static void saveThirdPartyLogin(const char* nickname, const char* openId) {
        saveThirdPartyAccount(nickname, openId);
    }
    void setIfFirstLoing(int value) { m_firstLogin = value; }
    int getIfFirstLoing() const { return m_firstLogin; }

    // ---- battles, chapters, dungeons, tower ----
    // The chapter of a section number; difficulty 2 is asked as 1.
    int Battle_getChapterByNum(int section, int difficulty);
    // The member's declared default difficulty is 1.
    void setCarbonDegreeOfDifficulty(int difficulty) { m_difficulty = difficulty; }
    int getDegreeOfDifficulty() const { return m_difficulty; }
    void setBattleRet(const BATTLE_RESULT& result);
    // Writes only the result field of the stored battle result and leaves all its other fields as
    // they were.
    void saveBattleOnlyRet(int value) { m_battleResult.result = value; }
    BATTLE_RESULT& getBattleRet() { return m_battleResult; }
    // The gift result is a second BATTLE_RESULT of its own; setting it does not touch the battle
    // result above.
    void setGetGift(const BATTLE_RESULT& result) { m_giftResult = result; }
    BATTLE_RESULT& getGetGift() { return m_giftResult; }
    void setActiveRet(const ACTIVE_RESULT& result) { m_activeResult = result; }
    ACTIVE_RESULT& getActiveRet() { return m_activeResult; }
    bool hasUnfinishedActiveResult() const;
    // A second name that only calls hasUnfinishedActiveResult.
    bool hasActivenessRewardLeft() const { return hasUnfinishedActiveResult(); }
    // The image name goes into a 256-byte member and the sound below into a 128-byte member. The
    // getters return pointers into those buffers.
    void setBattleImage(const char* image);
    const char* getBattleImage() const { return m_battleImage; }
    void setBattleSound(const char* sound);
    const char* getBattleSound() const { return m_battleSound; }

    std::vector<velkor::BATTLE_PLAY>& getBattlePlayList() { return m_battlePlay; }
    // Only the first play is reachable this way. With an empty list, for example right after
    // clearBattlePlay, it returns the shared empty BATTLE_PLAY.
    velkor::BATTLE_PLAY& getBattlePlay() { return entryOrEmpty(m_battlePlay, 0); }
    void clearBattlePlay() { m_battlePlay.clear(); }
    // Plays are built by appending to m_battlePlay: a position, then rounds and steps. The
    // addBattlePos and addBattleEffect names below only forward to these.
    void addBattlePlay(const velkor::BATTLE_POS& pos);
    void addBattleRound(int round);
    void addBattleStep(int skill, int sourceKey, const velkor::BATTLE_EFFECT& sourceEffect, int targetKey,
                       const velkor::BATTLE_EFFECT& targetEffect);
    void addBattlePos(const velkor::BATTLE_POS& pos) { addBattlePlay(pos); }
    void addBattleEffect(int skill, int sourceKey, const velkor::BATTLE_EFFECT& sourceEffect, int targetKey,
                         const velkor::BATTLE_EFFECT& targetEffect) {
        addBattleStep(skill, sourceKey, sourceEffect, targetKey, targetEffect);
    }

    void Battle_setMaxChapterId(unsigned id) { m_maxChapterId = id; }
    unsigned Battle_getMaxChapterId() const { return m_maxChapterId; }
    int Battle_getNormalMaxBattleId() const { return m_maxBattleIdNormal; }
    // Two members back the per-difficulty maximum: m_maxBattleIdNormal, which
    // Battle_getNormalMaxBattleId also reads directly, and m_maxBattleIdHard.
    void Battle_setMaxBattleIdByDifficulty(int id);
    int Battle_getMaxBattleIdByDifficulty() const;
    void Battle_setHeroMaxBattleId(unsigned id) { m_maxHeroBattleId = id; }
    unsigned Battle_getHeroMaxBattleId() const { return m_maxHeroBattleId; }
    void setHeroFuBenHight(int h) { m_heroFuBenHeight = h; }
    int getHeroFuBenHight() const { return m_heroFuBenHeight; }
    // The member's declared default is -1, so a non-negative value means a hero dungeon index has
    // been set.
    void setHeroFuBenIndex(int i) { m_heroFuBenIndex = i; }
    int getHeroFuBenIndex() const { return m_heroFuBenIndex; }
    void setHeroFuBenEneryNum(int n) { m_heroFuBenEnemyNum = n; }
    int getHeroFuBenEneryNum() const { return m_heroFuBenEnemyNum; }
    void Battle_setCurrentChapterId(int id) { m_currentChapterId = id; }
    int Battle_getCurrentChapterId() const { return m_currentChapterId; }
    // The member's declared default is -1, while the current chapter id starts at 1.
    void Battle_setCurrentBaoLiuChapterId(int id) { m_keptChapterId = id; }
    int Battle_getCurrentBaoLiuChapterId() const { return m_keptChapterId; }
    int Battle_getCurrentBattleId() const { return m_currentBattleId; }
    // emplace leaves an existing entry untouched. Setting chapter 3 to 2 stars and then to 3 stars
    // keeps 2, until Battle_clearStarInfo empties the map. Battle_addStarInfo behaves the same.
    void Battle_setStarInfo(int chapter, int stars) { m_chapterStars.emplace(chapter, stars); }
    void Battle_addStarInfo(int chapter, int stars) { Battle_setStarInfo(chapter, stars); }
    int Battle_getStarInfo(int chapter) const;
    int Battle_getChapterStar(int chapter) const { return Battle_getStarInfo(chapter); }
    void Battle_clearStarInfo() { m_chapterStars.clear(); }
    // Takes a duration in seconds, while the getter is named for the end value held in
    // m_multiFightCdEnd.
    void Battle_setMultiFightCD(int seconds);
    int Battle_getMultiFightCDEnd() const { return m_multiFightCdEnd; }
    void Battle_setMultiFightAtOnceCount(int count) { m_multiFightCount = count; }
    int Battle_getMultiFightAtOnceCount() const { return m_multiFightCount; }
    // The star-reward chapters are a set, so adding the same chapter twice keeps it once.
    void Battle_addStarRewardChapter(int chapter) { m_starRewardChapters.insert(chapter); }
    bool Battle_isStarRewardChapter(int chapter) const { return m_starRewardChapters.count(chapter) != 0; }
    void Battle_clearStarRewardChapter() { m_starRewardChapters.clear(); }
    // Unlike the star map, this assigns through operator[], so a later record for the same battle
    // id replaces the earlier one.
    void Battle_addBattleInfo(int battleId, const velkor::BATTLE_ADDSECTION& info) { m_battleInfo[battleId] = info; }
    // A null pointer is ignored and leaves the map unchanged.
    void Battle_addBattleInfo(int battleId, const velkor::BATTLE_ADDSECTION* info) {
        if (info) Battle_addBattleInfo(battleId, *info);
    }
    // Returns a copy of the record for that battle id.
    velkor::BATTLE_ADDSECTION Battle_getBattleInfoById(int battleId) const;
    unsigned Battle_getAllBattleInfoSize() const { return static_cast<unsigned>(m_battleInfo.size()); }
    void Battle_clearAllBattleInfo() { m_battleInfo.clear(); }
    std::map<int32_t, velkor::BATTLE_ADDSECTION>& Battle_getAllBattleInfo() { return m_battleInfo; }
    void setFinalRoundInfo(const FinalRoundInfo& info) { m_finalRoundInfo = info; }
    FinalRoundInfo& getFinalRoundInfo() { return m_finalRoundInfo; }
    void setJumpBettle(bool jump) { m_jumpBattle = jump; }
    bool getJumpBettle() const { return m_jumpBattle; }
    // A null pointer is ignored and leaves the tower record unchanged. The same null check guards
    // the other pointer setters in this class.
    void setClimbTowerBaseInfo(const TOWER_BASE_INFO* info) { if (info) m_towerBase = *info; }
    TOWER_BASE_INFO& getClimbTowerBaseInfo() { return m_towerBase; }
    // Appends without checking for duplicates, so the order is the order of arrival.
    void addTowerRankInfo(const TOWER_RANK_INFO& info) { m_towerRanks.push_back(info); }
    void clearTowerRankInfo() { m_towerRanks.clear(); }
    std::vector<TOWER_RANK_INFO>& getTowerRankInfoVec() { return m_towerRanks; }
    void setSectionTid(int tid) { m_sectionTid = tid; }
    int getSectionTid() const { return m_sectionTid; }
    void setSectionNum(int num) { m_sectionNum = num; }
    int getSectionNum() const { return m_sectionNum; }
    // The skill ids are appended in arrival order, and the getter returns a read-only reference to
    // that vector.
    void addSkillidInfovec(int skill) { m_battleSkills.push_back(skill); }
    void clearSkillidInfoVec() { m_battleSkills.clear(); }
    const std::vector<int32_t>& getSkillidInfoVec() const { return m_battleSkills; }
    void setCarbonNum(int n) { m_carbonNum = n; }
    int getCarbonNum() const { return m_carbonNum; }
    void setReplayFlag(bool flag) { m_replay = flag; }
    bool getReplayFlag() const { return m_replay; }
    void setFinalRound(bool flag) { m_finalRound = flag; }
    bool getFinalRound() const { return m_finalRound; }
    void setLastSecStar(bool flag) { m_lastSecStar = flag; }
    bool getLastSecStar() const { return m_lastSecStar; }
    void setSecStar(int stars) { m_secStar = stars; }
    int getSecStar() const { return m_secStar; }
    void addActiveFubenInfo(const ACTIVE_FUBEN_INFO& info) { m_activeFuben.push_back(info); }
    unsigned getActiveFubenInfoCount() const { return static_cast<unsigned>(m_activeFuben.size()); }
    void clearActiveFubenInfo() { m_activeFuben.clear(); }
    // Goes through entryOrEmpty, so an index at or past getActiveFubenInfoCount gives the shared
    // empty record.
    ACTIVE_FUBEN_INFO& getActiveFubenInfoByIndex(unsigned index) { return entryOrEmpty(m_activeFuben, index); }
    void setActiveFubenTimes(unsigned index, int times);
    void setActiveFubenTimesByIndex(unsigned index, int times) { setActiveFubenTimes(index, times); }
    void sortActiveFubenInfo();
    ZONG_HERO_FUBEN_INFO& getZongHeroFubenInfo() { return m_heroFuben; }
    // Returns a copy of the dungeon record, so changing the result does not change m_heroFuben.
    HERO_FUBEN_INFO getHeroFubenInfoByIndex(unsigned index) { return entryOrEmpty(m_heroFuben.dungeons, index); }
    unsigned getHeroFubenInfoSize() const { return static_cast<unsigned>(m_heroFuben.dungeons.size()); }
    void clearHeroFubenInfo() { m_heroFuben.dungeons.clear(); }
    bool hasHeroFubenInfo() const { return !m_heroFuben.dungeons.empty(); }
    bool hasHeroFuBen() const { return hasHeroFubenInfo(); }
    void addHeroFuBenOtherInfo(const HERO_FUBEN_OTHER_INFO& info) { m_heroFubenOther.push_back(info); }
    // Returns a copy of the whole vector. The List form below returns a reference, so only that
    // form can change the stored list.
    std::vector<HERO_FUBEN_OTHER_INFO> getHeroFuBenOtherInfo() const { return m_heroFubenOther; }
    std::vector<HERO_FUBEN_OTHER_INFO>& getHeroFuBenOtherInfoList() { return m_heroFubenOther; }
    // m_heroFuBenEnemyPower has nine entries, so valid indices run 0 to 8.
    void setHeroFuBenEnemyPower(int power, int index);
    int getHeroFuBenEnemyPower(int index) const;
    void setTowerFlag(int f) { m_towerFlag = f; }
    int getTowerFlag() const { return m_towerFlag; }
    void setTowerIndex(int i) { m_towerIndex = i; }
    int getTowerIndex() const { return m_towerIndex; }
    void setTowerRankOrReward(int v) { m_towerRankOrReward = v; }
    int getTowerRankOrReward() const { return m_towerRankOrReward; }

    // ---- messages, friends, rankings ----
    void setFriendCheck(bool check) { m_friendCheck = check; }
    bool getFriendCheck() const { return m_friendCheck; }
    bool information_check_inVec(const velkor::information& info) const;
    // Messages are owned by m_infos through unique_ptr. m_shownInfos is a filtered view of raw
    // pointers into those owned entries, rebuilt by information_show_refresh. A shown pointer is
    // only valid while its owned entry still exists.
    bool appendInformation(velkor::information* info);
    bool information_add(velkor::information* info) { return appendInformation(info); }
    // The add-or-update form, as its second name information_add_or_update says; append is the
    // plain add.
    bool addInformation(velkor::information* info);
    bool information_add_or_update(velkor::information* info) { return addInformation(info); }
    void removeInformation(int id);
    void information_remove(int id) { removeInformation(id); }
    void information_clear();
    void information_show_refresh(int kindFrom, int kindTo);
    void information_show_filter(int kindFrom, int kindTo) { information_show_refresh(kindFrom, kindTo); }
    // Reads from the filtered view m_shownInfos, not from every message.
    // information_show_getInfo_size gives the bound of that view.
    velkor::information* information_show_getInfo(unsigned index) const;
    unsigned information_show_getInfo_size() const { return static_cast<unsigned>(m_shownInfos.size()); }
    velkor::information* findInformation(int id) const;
    velkor::information* information_get_by_id(int id) const { return findInformation(id); }
    int information_count_in_kind(int kindFrom, int kindTo) const;
    int information_count_all_by_kind(int kindFrom, int kindTo) const { return information_count_in_kind(kindFrom, kindTo); }
    int information_count_by_kind(int kindFrom, int kindTo) const;
    int information_take_last_handled_index();
    void information_set_last_handled_info_id(int id) { m_lastHandledInfoId = id; }
    // Pages 2, 3 and 4 are stored as they are; any other value becomes 1. For example, page 3
    // stays 3, while 0 or 5 become 1. The member's declared default is -1.
    void information_set_show_kind(int page) { m_showKind = (page >= 2 && page <= 4) ? page : 1; }
    int information_take_show_kind();
    void information_set_server_gid(int gid) { m_infoServerGid = gid; }
    int information_get_server_gid() const { return m_infoServerGid; }
    void information_set_new_info(bool isNew) { m_newInfo = isNew; }
    bool information_get_new_info() const { return m_newInfo; }
    // The new-message count only goes up through this call and returns to zero only through
    // setNewMessageCountZero.
    void newMessageCountPP() { ++m_newMessageCount; }
    void setNewMessageCountZero() { m_newMessageCount = 0; }
    int getNewMessageCount() const { return m_newMessageCount; }

    velkor::FriendsListInfo& getFriendInfo() { return m_friends; }
    velkor::FriendsListInfo& getEnemyInfo() { return m_enemies; }
    velkor::FriendsListInfo& getAddFriendInfo() { return m_friendRequests; }
    velkor::FriendsListInfo& getFriendGiftInfo() { return m_friendGifts; }
    // Each clear assigns an empty record, so the count and the list are reset together.
    void clearFriendInfo() { m_friends = {}; }
    void clearEnemyInfo() { m_enemies = {}; }
    void clearAddFriendInfo() { m_friendRequests = {}; }
    void clearFriendGiftInfo() { m_friendGifts = {}; }
    // The count is stored on its own and is not tied to list.size(). A count of 20 with 5 entries
    // received is kept exactly as sent.
    void setFriendInfoCount(int count) { m_friends.count = count; }
    void setEnemyInfoCount(int count) { m_enemies.count = count; }
    void setAddFriendInfoCount(int count) { m_friendRequests.count = count; }
    void setFriendGiftInfoCount(int count) { m_friendGifts.count = count; }
    // Each add appends to its list without checking the gid, so the same user can appear twice.
    void addFriendInfo(const velkor::_UserFriendInfo& info) { m_friends.list.push_back(info); }
    void addEnemyInfo(const velkor::_UserFriendInfo& info) { m_enemies.list.push_back(info); }
    void addAddFriendInfo(const velkor::_UserFriendInfo& info) { m_friendRequests.list.push_back(info); }
    void addFriendGiftInfo(const velkor::_UserFriendInfo& info) { m_friendGifts.list.push_back(info); }
    const velkor::_UserFriendInfo& getFriendInfoByGid(int gid) const {
        return velkor::findUserFriendInfoByGid(m_friends.list, gid);
    }
    const velkor::_UserFriendInfo& getAddFriendInfoByGid(int gid) const {
        return velkor::findUserFriendInfoByGid(m_friendRequests.list, gid);
    }
    bool updateAddFriendInfoByGid(int gid, const velkor::_UserFriendInfo& info) {
        return velkor::updateUserFriendInfoByGid(m_friendRequests.list, gid, info);
    }
    // Addresses the gift list by position, while the lookups above address the friend lists by
    // gid.
    void setFriendGiftStateByIdx(int idx, int kind);
    void setSelectedFriend(const velkor::_UserInfo& user);
    velkor::_UserInfo& getSelectedFriend();
    void setFriendFlag(int flag) { m_friendFlag = flag; }
    int getFriendFlag() const { return m_friendFlag; }
    // m_rankings[kind] creates an empty ranking the first time a kind is used, so any RANK_KIND
    // value is accepted. The pointer overload ignores null.
    void addRankInfo(int rank, const velkor::_UserInfo& user, RANK_KIND kind) { m_rankings[kind].ranks[rank] = user; }
    void addRankInfo(int rank, const velkor::_UserInfo* user, RANK_KIND kind) { if (user) addRankInfo(rank, *user, kind); }
    // Non-const because operator[] on the map adds an empty ranking when the kind is unknown, so a
    // plain read can grow m_rankings.
    velkor::RankListInfo& getRankInfo(RANK_KIND kind) { return m_rankings[kind]; }
    // Resets the whole ranking record for that kind, including its count, but keeps the kind's
    // entry in the map.
    void clearRankInfo(RANK_KIND kind) { m_rankings[kind] = {}; }
    void setRankInfoCount(int count, RANK_KIND kind) { m_rankings[kind].count = count; }
    const velkor::_UserInfo& getRankInfoByGid(int gid, RANK_KIND kind) {
        return velkor::findUserInfoByGid(m_rankings[kind].ranks, gid);
    }
    bool updateRankInfoByGid(const velkor::_UserInfo& user, RANK_KIND kind) {
        return velkor::updateUserInfoByGid(m_rankings[kind].ranks, user);
    }
    void setFriendPkResult(const FRIENDPK_RESULT& result) { m_friendPk = result; }
    FRIENDPK_RESULT& getFriendPkResult() { return m_friendPk; }
    // Resets the PK result to a value-initialised record.
    void clearFriendPkResult() { m_friendPk = {}; }

    // ---- tasks, rewards, activity states ----
    // Task statuses: the script's task table merged with the server's
    // statuses; claiming a task unlocks the tasks that follow it.
    void initAchievementList();
    // Level tasks and achievements are held in separate vectors, m_levelStatuses and
    // m_achievementStatuses. Each has its own add call and reference getter.
    void updateAchievementStatus(const velkor::ACHIEVEMENT_STATUS& status);
    void addAchievementStatus(const velkor::ACHIEVEMENT_STATUS& status, int type);
    void addLevelStatus(const velkor::ACHIEVEMENT_STATUS& status);
    bool checkAchievementInVector(int tid) const;
    void getAchievementByTid(velkor::ACHIEVEMENT_STATUS& out, int tid) const;
    bool unlockFollowingTasks(int tid);
    bool isPreTaskDone(int tid);
    void buildMissionList(std::vector<velkor::ACHIEVEMENT_STATUS>& out) const;
    int refreshMissionList();
    void getMissionInfoByIndex(int16_t* tid, int16_t* times, int16_t* isComplete, int16_t* isUse, int index) const;
    // Counts m_shownMissions, the list refreshMissionList builds, not every stored status.
    int getAchievementCount() const { return static_cast<int>(m_shownMissions.size()); }
    int getReadyLevelGiftIndex();
    std::vector<velkor::ACHIEVEMENT_STATUS>& getLevelStatus() { return m_levelStatuses; }
    std::vector<velkor::ACHIEVEMENT_STATUS>& getAchievementStatus() { return m_achievementStatuses; }
    // The login days are a std::vector<bool>, whose elements are proxies and not addressable
    // bools, so callers index the returned vector rather than keep pointers into it.
    std::vector<bool>& get30dayLoginState() { return m_loginDays; }
    bool has30dayLoginLeft() const;
    bool hasLoginGiftLeft() const { return has30dayLoginLeft(); }
    // Reward-centre entries are appended in arrival order, and removeRewardCenterStatus takes them
    // out by id.
    void addRewardCenterStatus(const REWARD_CENTER_STATUS_INFO& info) { m_rewardCenter.push_back(info); }
    void removeRewardCenterStatus(int id);
    void clearRewardCenterStatus() { m_rewardCenter.clear(); }
    std::vector<REWARD_CENTER_STATUS_INFO>& getRewardCenterStatusVec() { return m_rewardCenter; }
    unsigned getRewardCenterStausVecSize() const { return static_cast<unsigned>(m_rewardCenter.size()); }
    // Illustrated templates are a set for each kind, so adding the same tid to the same kind twice
    // keeps it once.
    void addIllustrated(int kind, int tid) { m_illustrated[kind].insert(tid); }
    void addIllustratedCard(int tid, int star) { addIllustrated(tid, star); }
    int getIllustratedCount() const;
    // Non-const because m_illustrated[kind] adds an empty set for an unseen kind during a lookup.
    bool isIllustrated(int kind, int tid) { return m_illustrated[kind].count(tid) != 0; }
    void setShowRewardCenter(bool show) { m_showRewardCenter = show; }
    bool getShowRewardCenter() const { return m_showRewardCenter; }
    // Returns the reward-centre flag to false, which is also the member's declared default.
    void initShowRewardCenter() { setShowRewardCenter(false); }
    // Both activity maps are returned by reference, so a screen can read and change states in
    // place.
    std::map<int32_t, int32_t>& activity_getAllActivityState() { return m_activityStates; }
    std::map<int32_t, int32_t>& activity_getShouYeActivityState() { return m_shouYeActivityStates; }
    bool activity_checkActivityState(int id) const;
    void activity_setActivityDone(int id);
    void activity_finishActivity(int id) { activity_setActivityDone(id); }
    bool hasOpenActivity() const;
    // Zero is also the member's declared default.
    void initRewardTid() { m_rewardTid = 0; }
    void setRewardTid(int tid) { m_rewardTid = tid; }
    int getRewardTid() const { return m_rewardTid; }

    // ---- world boss and TongQueTai ----
    void addTQTTenPlayerInfo(const TONGQUETAI_PLAYERINFO& info) { m_tqtTen.push_back(info); }
    void clearTQTTenPlayerInfo() { m_tqtTen.clear(); }
    std::vector<TONGQUETAI_PLAYERINFO>& getTQTTenPlayerInfoVec() { return m_tqtTen; }
    void addTQTNearPlayerInfo(const TONGQUETAI_PLAYERINFO& info) { m_tqtNear.push_back(info); }
    void clearTQTNearPlayerInfo() { m_tqtNear.clear(); }
    std::vector<TONGQUETAI_PLAYERINFO>& getTQTNearPlayerInfoVec() { return m_tqtNear; }
    void addWorldTQTTenPlayerInfo(const TONGQUETAI_PLAYERINFO& info) { m_worldTqtTen.push_back(info); }
    void clearWorldTQTTenPlayerInfo() { m_worldTqtTen.clear(); }
    std::vector<TONGQUETAI_PLAYERINFO>& getWorldTQTTenPlayerInfoVec() { return m_worldTqtTen; }
    void addWorldBossInfo(const WORLD_BOSS_LIST_INFO& info) { m_worldBossList.push_back(info); }
    void clearWorldBossInfo() { m_worldBossList.clear(); }
    std::vector<WORLD_BOSS_LIST_INFO>& getWorldBossInfoVec() { return m_worldBossList; }
    unsigned getWorldBossCount() const { return static_cast<unsigned>(m_worldBossList.size()); }
    void sortWorldBossInfo();
    // The number of TongQueTai ranking reward brackets, from the scripts.
    void initTqtCount();
    // Holds whatever initTqtCount last read, with a declared default of 0.
    int gettqtCount() const { return m_tqtRewardCount; }
    void setChallengResult(int v0, int v1, int v2, int v3, int v4, int v5);
    // Takes the whole result by value. The six-int overload above builds it from separate values.
    void setChallengResult(TQTCHALLENGE_RESULT result) { m_tqtChallenge = result; }
    TQTCHALLENGE_RESULT getChallengResult() const { return m_tqtChallenge; }
    void setZeroTimeRankResult(int num, int rank, int isGet, int resetTime);
    void setZeroTimeRankResult(const TQTZEROTIMERANK_RESULT& result) { m_zeroTimeRank = result; }
    TQTZEROTIMERANK_RESULT getZeroTimeRankResult() const { return m_zeroTimeRank; }
    void addTQTPlayerInfo(const TQTPLAYER_INFO& info) { m_tqtPlayers.push_back(info); }
    void clearTQTPlayerInfo() { m_tqtPlayers.clear(); }
    // Despite its name it takes an index, and an index at or past the count gives the shared empty
    // record.
    TQTPLAYER_INFO& getTQTPlayerInfoVec(unsigned index) { return entryOrEmpty(m_tqtPlayers, index); }
    unsigned getTQTPlayerInfoVecCount() const { return static_cast<unsigned>(m_tqtPlayers.size()); }
    // The tab's declared default is 1, and the list offset's is 0.
    void setWorldBossTab(int tab) { m_worldBossTab = tab; }
    // Where the world boss challenge list was scrolled to.
    void setWorldBossListOffset(float offset) { m_worldBossListOffset = offset; }
    float getWorldBossListOffset() const { return m_worldBossListOffset; }
    int getWorldBossTab() const { return m_worldBossTab; }
    void setTQTJump(bool jump) { m_tqtJump = jump; }
    bool getTQTJump() const { return m_tqtJump; }
    void setTQTCDLastSecond(int seconds) { m_tqtCdLastSecond = seconds; }
    int getTQTCDLastSecond() const { return m_tqtCdLastSecond; }
    void setTongquetaiNum(int n) { m_tongquetaiNum = n; }
    int getTongquetainum() const { return m_tongquetaiNum; }
    // Set takes the result by reference and get returns a copy. The world boss tag below works the
    // same way.
    void setWorldBossResult(const WORLDBOSS_RESULT& result) { m_worldBossResult = result; }
    WORLDBOSS_RESULT getWorldBossResult() const { return m_worldBossResult; }
    void setWorldBossTag(const velkor::WORLD_BOSS_INFO& info) { m_worldBossTag = info; }
    velkor::WORLD_BOSS_INFO getWorldBossTag() const { return m_worldBossTag; }
    void updateWorldBossTag(int toStart, int toEnd, int running);
    void setSelectedWorldBossTime(int toStart, int toEnd, int health) { updateWorldBossTag(toStart, toEnd, health); }
    // Sessions are appended in arrival order, and getNextWorldBoss searches this list.
    void addWorldBossSchedule(const velkor::WORLD_BOSS_INFO& info) { m_bossSessions.push_back(info); }
    void clearWorldBossSchedule() { m_bossSessions.clear(); }
    std::vector<velkor::WORLD_BOSS_INFO>& getWorldBossScheduleVec() { return m_bossSessions; }
    bool getNextWorldBoss(velkor::WORLD_BOSS_INFO& out) const;
    void setWorldBossTime(int toStart, int toEnd, int bossId, int unused);
    void setWorldBossScheduleTime(int toStart, int toEnd, int bossId, int health) {
        setWorldBossTime(toStart, toEnd, bossId, health);
    }
    void setInspireCD(int time) { m_inspireCd = time; }
    int getInspireCD() const { return m_inspireCd; }
    // The boss HP is a float whose declared default is 1.0.
    void setWorldBossHP(float hp) { m_worldBossHp = hp; }
    float getWorldBossHP() const { return m_worldBossHp; }
    // m_bossHarmIds has ten entries, read and written by position n.
    void setBossHarmId(int n, int id);
    int getBossHarmId(int n) const;
    void setBossAutoAttack(bool on) { m_bossAutoAttack = on; }
    bool getBossAutoAttack() const { return m_bossAutoAttack; }
    // Harm records are appended without deduplication, and the getter returns the list by
    // reference.
    void addAllWorldBossHarmInfo(const ALL_WORLD_BOSS_HARM_INFO& info) { m_bossHarms.push_back(info); }
    std::vector<ALL_WORLD_BOSS_HARM_INFO>& getAllWorldBossHarmInfo() { return m_bossHarms; }
    void clearAllWorldBossHarmInfo() { m_bossHarms.clear(); }
    // The army info is passed by value in both directions. The WTQT enemy below is a separate
    // record of the same type.
    void setBattleResultArmyInfo(BATTLE_RESULT_ARMYINFO info) { m_armyInfo = info; }
    BATTLE_RESULT_ARMYINFO getBattleResultArmyInfo() const { return m_armyInfo; }
    void setWTQTStatus(const GAME_USE_STATUS* status) { if (status) m_wtqtStatus = *status; }
    GAME_USE_STATUS& getWTQTStatus() { return m_wtqtStatus; }
    void setWTQTPKInfo(const GAME_USE_STATUS* status) { if (status) m_wtqtPk = *status; }
    GAME_USE_STATUS& getWTQTPKInfo() { return m_wtqtPk; }
    void setWTQTEmlemyInfo(const BATTLE_RESULT_ARMYINFO* info) { if (info) m_wtqtEnemy = *info; }
    BATTLE_RESULT_ARMYINFO& getWTQTEmlemyInfo() { return m_wtqtEnemy; }

    // ---- robbery materials, challenges, exchange shops ----
    void settoolnumInfo(int id, const DuiHuanOnlineInfo& info) { m_exchangeCounts[id] = info; }
    void settoolnumInfo(int id, const DuiHuanOnlineInfo* info) { if (info) settoolnumInfo(id, *info); }
    const DuiHuanOnlineInfo& gettoolnumInfo(int id) const;
    void cleartoolnumInfo() { m_exchangeCounts.clear(); }
    // Material info and material cards are two separate vectors, each with its own clear call.
    void addMaterialInfo(const velkor::MATERIAL_INFO& info) { m_materials.push_back(info); }
    void clearMaterialInfo() { m_materials.clear(); }
    void clearMaterialInfoVec() { clearMaterialInfo(); }
    std::vector<velkor::MATERIAL_INFO>& getMaterialInfoVec() { return m_materials; }
    void setMaterialShowInfo(const MATERIAL_SHOWINFO& info);
    MATERIAL_SHOWINFO getMaterialShowInfo() const { return m_materialShow; }
    void addMaterialCard(const MaterialCard& card) { m_materialCards.push_back(card); }
    void clearMaterialCard() { m_materialCards.clear(); }
    std::vector<MaterialCard>& getMaterialCardVec() { return m_materialCards; }
    // Returns a pointer, unlike the entryOrEmpty getters, which return references.
    MaterialCard* getMaterialCardByIndex(unsigned index);
    void sortMaterialCard();
    // The member's declared default is SceneInfo::kMaterialAll.
    void setMaterialType(int type) { m_materialType = type; }
    int getMaterialType() const { return m_materialType; }
    void addMaterialPlayerInfo(const MaterialPlayerInfo& info) { m_materialPlayers.push_back(info); }
    void clearMaterialPlayerInfoVec() { m_materialPlayers.clear(); }
    std::vector<MaterialPlayerInfo>& getMaterialPlayerInfoVec() { return m_materialPlayers; }
    // The single material card, the robbery result, the combine result and the single material
    // player are each one stored record, set and returned by value.
    void setMaterialCard(const MaterialCard& card) { m_materialCard = card; }
    MaterialCard getMaterialCard() const { return m_materialCard; }
    void setRobberyResult(const ROBBERY_RESULT& result) { m_robberyResult = result; }
    ROBBERY_RESULT getRobberyReusult() const { return m_robberyResult; }
    void setCombineResult(int tid, int star, int kind);
    void setCombineResult(const MATERIAL_COMBINERESULT& result) { m_combineResult = result; }
    MATERIAL_COMBINERESULT getCombineResult() const { return m_combineResult; }
    void setMaterialPlayerInfo(const MaterialPlayerInfo& info) { m_materialPlayer = info; }
    MaterialPlayerInfo getMaterialPlayerInfo() const { return m_materialPlayer; }
    // Checks are appended without deduplication, so one id can be listed more than once.
    void addCombineMaterialCheck(int id) { m_combineChecks.push_back(id); }
    bool isCombineMaterialChecked(int id) const;
    void clearVecCombineMaterialCheck() { m_combineChecks.clear(); }
    void setRobberyInfo(int value) { m_robberyValue = value; }
    int getRonneryInfo() const { return m_robberyValue; }
    // The array reference requires exactly 16 ints at compile time; a shorter or longer array does
    // not compile.
    void addCovertStoreInfo(const int (&values)[16]);
    void addCovertStoreInfo(const COVERT_STORE_INFO& goods) { m_covertStore.goods.push_back(goods); }
    void clearCovertStoreInfo() { m_covertStore.goods.clear(); }
    unsigned getCovertStoreInfoCount() const { return static_cast<unsigned>(m_covertStore.goods.size()); }
    // Goes through entryOrEmpty, so a position at or past getCovertStoreInfoCount gives the shared
    // empty record.
    COVERT_STORE_INFO& getCovertStoreInfoByIndex(unsigned index) { return entryOrEmpty(m_covertStore.goods, index); }
    void setCovertStoreRefreshTime(int seconds, int value);
    COVERT_STORE_ALLINFO getCovertStoreAllInfo() const { return m_covertStore; }
    // Writes the three values into the challenge record's values[0] to values[2], in argument
    // order.
    void setChallengeInfo(int v0, int v1, int v2) { m_challenge.values[0] = v0; m_challenge.values[1] = v1; m_challenge.values[2] = v2; }
    void addChallengeRivalInfo(const CHALLENGE_RIVAL_INFO& info) { m_challenge.rivals.push_back(info); }
    void clearChallengeRivalInfo() { m_challenge.rivals.clear(); }
    unsigned getChallengeRivalCount() const { return static_cast<unsigned>(m_challenge.rivals.size()); }
    // Fills the caller's rival record from the position given.
    void getChallengeRivalInfo(unsigned index, CHALLENGE_RIVAL_INFO& out) const;
    CHALLENGE_INFO getChallengeInfo() const { return m_challenge; }
    void setCurrentSui(MaterialCard card) { m_currentSui = card; }
    MaterialCard getCurrentSui() const { return m_currentSui; }

    // ---- guild store ----
    void setGongHuiTempInfo(GongHuiTempInfo info) { m_gongHuiTemp = info; }
    GongHuiTempInfo& getGongHuiTempInfo() { return m_gongHuiTemp; }
    void setGongHuiStatusInfo(GongHuiStatusInfo info) { m_gongHuiStatus = info; }
    GongHuiStatusInfo& getGongHuiStatusInfo() { return m_gongHuiStatus; }
    void setGongHuiMaxMemberNum(int n) { m_gongHuiMaxMembers = n; }
    int getGongHuiMaxMemberNum() const { return m_gongHuiMaxMembers; }
    void addGongHuiMemebersInfo(GongHuiMemberInfo info) { m_gongHuiMembers.push_back(info); }
    void GongHuiMemebersInfoClear() { m_gongHuiMembers.clear(); }
    // The whole-list guild getters return a copy of the vector, so adding to the result does not
    // reach the store. The ByIndex getters return references into it, or the shared empty record.
    std::vector<GongHuiMemberInfo> getGongHuiMemebersInfo() const { return m_gongHuiMembers; }
    GongHuiMemberInfo& getGongHuiMemebersInfoByIndex(unsigned i) { return entryOrEmpty(m_gongHuiMembers, i); }
    void addGongHuiRankInfo(GongHuiRankInfo info) { m_gongHuiRanks.push_back(info); }
    void GongHuiRanksInfoClear() { m_gongHuiRanks.clear(); }
    std::vector<GongHuiRankInfo> getGongHuiRanksInfo() const { return m_gongHuiRanks; }
    GongHuiRankInfo& getGongHuiRanksInfoByIndex(unsigned i) { return entryOrEmpty(m_gongHuiRanks, i); }
    void addGongHuiApplicationInfo(GongHuiApplicationInfo info) { m_gongHuiApplications.push_back(info); }
    void GongHuiApplicationInfoClear() { m_gongHuiApplications.clear(); }
    std::vector<GongHuiApplicationInfo> getGongHuiApplicationInfo() const { return m_gongHuiApplications; }
    GongHuiApplicationInfo& getGongHuiApplicationInfoByIndex(unsigned i) { return entryOrEmpty(m_gongHuiApplications, i); }
    void addGongHuiLieBiaoInfo(GongHuiLieBiaoInfo info) { m_gongHuiList.push_back(info); }
    void GongHuiLieBiaoInfoClear() { m_gongHuiList.clear(); }
    std::vector<GongHuiLieBiaoInfo> getGongHuiLieBiaoInfo() const { return m_gongHuiList; }
    GongHuiLieBiaoInfo& getGongHuiLieBiaoInfoByIndex(unsigned i) { return entryOrEmpty(m_gongHuiList, i); }
    void addGongHuiWuZiInfo(GongHuiWuZiInfo info) { m_gongHuiSupplies.push_back(info); }
    void GongHuiWuZiInfoClear() { m_gongHuiSupplies.clear(); }
    std::vector<GongHuiWuZiInfo> getGongHuiWuZiInfo() const { return m_gongHuiSupplies; }
    GongHuiWuZiInfo& getGongHuiWuZiInfoByIndex(unsigned i) { return entryOrEmpty(m_gongHuiSupplies, i); }
    void setGongHuiListPage(int page) { m_gongHuiListPage = page; }
    // Returns a reference, so the caller can change the page directly without setGongHuiListPage.
    int& getGongHuiListPage() { return m_gongHuiListPage; }
    void setGongHuiListMaxHight(int h) { m_gongHuiListMaxHeight = h; }
    int getGongHuiListMaxHight() const { return m_gongHuiListMaxHeight; }
    void setGongHuiListFlag(bool flag) { m_gongHuiListFlag = flag; }
    bool getGongHuiListFlag() const { return m_gongHuiListFlag; }
    void setGongHuiBattleYiQiDangXianInfo(GongHuiBattleYiQiDangXianInfo info) { m_vanguard = info; }
    GongHuiBattleYiQiDangXianInfo getGongHuiBattleYiQiDangXianInfo() const { return m_vanguard; }
    // A null pointer is ignored and leaves the stored fight info as it was.
    void vecGongHuiAllFightInfo(const BATTLE_GONGHIU_MEMBER_FIGHTING_ALLINFO* info) { if (info) m_allFight = *info; }
    BATTLE_GONGHIU_MEMBER_FIGHTING_ALLINFO& getGongHuiAllFightInfo() { return m_allFight; }
    // Clears only the current pair index and the pair list; every other field of the fight record
    // keeps its value.
    void clearGongHuiAllFightInfo() { m_allFight.nowBattleMemberToMemberIndex = 0; m_allFight.pairs.clear(); }
    void vecGongHuiFightStatusInfo(const BATTLE_SOCIETY_STATUS* info) { if (info) m_fightStatus = *info; }
    BATTLE_SOCIETY_STATUS& getGongHuiFightStatusInfo() { return m_fightStatus; }
    // Clears only the info count and the details; the rest of the status record is left as it was.
    void clearGongHuiFightStatusInfo() { m_fightStatus.InfoNum = 0; m_fightStatus.details.clear(); }

    // ---- bounty store ----
    velkor::WantedRankListInfo& getXuanShangRankInfo() { return m_xuanShangRank; }
    void setXuanShangRankInfo(velkor::WantedRankListInfo info) { m_xuanShangRank = info; }
    // The count is narrowed to int16_t before it is stored.
    void setXuanShangRankInfoCount(int count) { m_xuanShangRank.count = static_cast<int16_t>(count); }
    void addXuanShangRankInfo(velkor::XUANSHANG_INFO info) { m_xuanShangRank.list.push_back(info); }
    void clearXuanShangRankInfo() { m_xuanShangRank = {}; }
    velkor::XUANSHANG_INFO& getXuanShangInfoByIndex(unsigned i) { return entryOrEmpty(m_xuanShangRank.list, i); }
    void setXuanShangType(XUANSHANG_TYPE type) { m_xuanShangType = type; }
    // Returns a reference, so the type can be changed through the result. The member's declared
    // default is 2.
    XUANSHANG_TYPE& getXuanShangType() { return m_xuanShangType; }
    void setWantedManInfo(velkor::_UserInfo info) { m_wantedMan = info; }
    velkor::_UserInfo getWantedManInfo() const { return m_wantedMan; }
    void clearWantedManInfo();
    void setWantedPkResult(WANTEDPK_RESULT result) { m_wantedPk = result; }
    WANTEDPK_RESULT& getWantedPkResult() { return m_wantedPk; }
    void clearWantedPkResult() { m_wantedPk = WANTEDPK_RESULT{}; }
    // m_wantedPrestige has ten entries. getWantedPrestige hands out the array itself, so writes
    // through it change the store.
    void setWantedPrestige(const int* values);
    int* getWantedPrestige() { return m_wantedPrestige; }
    void clearWantedPrestige();
    void setWantedIndex(int index) { m_wantedIndex = index; }
    // The member's declared default is -1.
    int getWantedIndex() const { return m_wantedIndex; }
    // Each clear resets its slot of m_wantedRank to the record built by zeroedWantedRank(), the
    // same slots the getters and setters near the top use.
    void clearWantedRankOne() { m_wantedRank[0] = zeroedWantedRank(); }
    void clearWantedRankOneFirst() { m_wantedRank[1] = zeroedWantedRank(); }
    void clearWantedRankAll() { m_wantedRank[2] = zeroedWantedRank(); }
    void cleartoWantedRankAll() { m_wantedRank[3] = zeroedWantedRank(); }

    // ---- gems, card draws, activity values, goods names ----
    velkor::RechargeConsumeGiftInfo& getRechargeInfo() { return m_rechargeGift; }
    velkor::RechargeConsumeGiftInfo& getConsumeInfo() { return m_consumeGift; }
    // Clears only the item lists, leaving the other fields of each gift record as they were.
    void clearRechargeInfo() { m_rechargeGift.items.clear(); }
    void clearConsumeInfo() { m_consumeGift.items.clear(); }
    // Sets the type and the size together. setDrawCardSize changes the size alone.
    void setDrawCardType(int type, int size) { m_drawCardType = type; m_drawCardSize = size; }
    void setDrawCardSize(int size) { m_drawCardSize = size; }
    void getDrawCardType(int& type, int& size) const { type = m_drawCardType; size = m_drawCardSize; }
    void setDrawCardTime(int t0, int t1, int t2) { m_drawCardTimes[0] = t0; m_drawCardTimes[1] = t1; m_drawCardTimes[2] = t2; }
    // Guards the index: 0 to 2 read the stored times, and anything else gives 0. For example,
    // getDrawCardTime(3) returns 0.
    int getDrawCardTime(int i) const { return (i >= 0 && i < 3) ? m_drawCardTimes[i] : 0; }
    void setChouKaStatus(bool status) { m_chouKaStatus = status; }
    bool getChouKaStatus() const { return m_chouKaStatus; }
    // m_activeTimes has two entries, addressed by index.
    void setActiveTime(int time, int index);
    int getActiveTime(int index) const;
    // The count is stored in 16 bits.
    void setCoinTreeTime(int count) { m_coinTreeCount = static_cast<int16_t>(count); }
    int getCoinTreeTime() const { return m_coinTreeCount; }
    void setActivityID(unsigned id) { m_activityId = id; }
    unsigned getActivityID() const { return m_activityId; }
    void sethuodongflg(bool flag) { m_huodongFlag = flag; }
    bool gethuodongflg() const { return m_huodongFlag; }
    void setHuoDongViewHight(float h) { m_huodongViewHeight = h; }
    float getHuoDongViewHight() const { return m_huodongViewHeight; }
    void setGemIndex(int index) { m_gemIndex = index; }
    int getGemIndex() const { return m_gemIndex; }
    void setOldEquipGid(int gid) { m_oldEquipGid = gid; }
    int getOldEquipGid() const { return m_oldEquipGid; }
    void addGemInfo(velkor::GemInfo info) { m_gems.push_back(info); }
    void clearGemInfo() { m_gems.clear(); }
    std::vector<velkor::GemInfo>& getGemInfo() { return m_gems; }
    // Goes through entryOrEmpty, so a position at or past getGemInfoCount gives the shared empty
    // record.
    velkor::GemInfo& getGemInfoByIndex(unsigned i) { return entryOrEmpty(m_gems, i); }
    unsigned getGemInfoCount() const { return static_cast<unsigned>(m_gems.size()); }
    // Returns a reference to the single equip-gem record.
    velkor::EquipGemInfo& getEquipGemInfo() { return m_equipGems; }

    // Names of the goods kinds whose name is fixed (7 to 11); null otherwise.
    static const char* fixedGoodsName(int kind);
    // The display name of any goods (card, soul, item, currency) into a
    // buffer of cap bytes; kinds 0 and from 12 up write nothing.
    void getGoodsNameByKind(int tid, int kind, int star, int soulTid, char* out, std::size_t cap);
    // The same into the 128-byte name buffer of the decoders.
    void getGoodsNameByKind(int tid, int kind, int star, int soulTid, char* out) {
        // Uses kGoodsNameSize even though it is declared below. Member function bodies see the
        // whole class, so declaration order does not matter here.
        getGoodsNameByKind(tid, kind, star, soulTid, out, kGoodsNameSize);
    }
    static constexpr std::size_t kGoodsNameSize = 128;
    // Whether the coin tree can be shaken now (the daily limit is read once).
    bool isCoinTreeReady();
    // The nine card-draw settings, reloaded from the scripts.
    const int32_t* getDrawCardInfo();

private:
    // The polymorphic base of the area slots. The virtual destructor lets a unique_ptr<AreaSlot>
    // delete the full AreaOf<Area>, so the Area's own destructor runs at sign-out.
    struct AreaSlot {
        virtual ~AreaSlot() = default;
    };
    template <class Area>
    struct AreaOf : AreaSlot {
        // Brace-initialised, so an area struct whose fields have no initialisers starts zeroed
        // rather than indeterminate.
        Area value{};
    };
    // One slot per area type, keyed by the type's std::type_index, so each Area type maps to at
    // most one object.
    std::map<std::type_index, std::unique_ptr<AreaSlot>> m_areas;

    // Private, so only members of the class can build the store; with copying deleted below, no
    // second store can come from a copy.
    GameInfo();
    // Private, so deletion can only happen inside the class, as destroyInstance does.
    ~GameInfo();
    GameInfo(const GameInfo&) = delete;
    GameInfo& operator=(const GameInfo&) = delete;

    static constexpr int kSceneHistoryMax = 10;
    // UpdateState values run 100 to 105 and UpdateKind uses 106 and 107, so a value from one enum
    // never equals a value from the other.
    enum UpdateState : int32_t {
        kUpdateJustSet = 100, kUpdateWaiting = 101, kUpdateReplied = 102,
        kUpdateIdle = 103, kUpdateAbandoned = 104, kUpdateQueued = 105,
    };
    enum UpdateKind : int32_t { kUpdateFormation = 106, kUpdateEquip = 107 };

    // Entry i of a list, or the list type's one shared empty record when i is
    // at or beyond the end: screens page by counts the server sent, which
    // need not match what arrived.
    template <typename T>
    static T& entryOrEmpty(std::vector<T>& list, std::size_t i) {
        // Each record type T gets exactly one static empty object for the whole program. It is
        // shared by every list of that type and outlives the store.
        static T empty;
        // Only an index strictly below size() reaches the list. For a list of 3, index 3 and any
        // larger index return the shared empty record.
        return i < list.size() ? list[i] : empty;
    }
    // Copies the card at each selected index of a store into out (its gid).
    template <typename Store>
    int selectedGids(Store& store, int* out, int n) const;
    // Static, because the zeroed record depends on no store state. The four clearWantedRank calls
    // copy its result into their slots.
    static velkor::WANTEDRANK_INFO zeroedWantedRank();
    bool isFriend(int gid) const;
    void fillOwned(velkor::ToolInfo& tool);
    void sortAchievements();
    // Returns a pointer into the list that is passed in, so the pointer stays valid only until
    // that vector reallocates.
    velkor::ACHIEVEMENT_STATUS* findStatus(std::vector<velkor::ACHIEVEMENT_STATUS>& list, int tid);
    static constexpr uint8_t kRelationFriend = 3;

    // scalar state
    int32_t m_systemOffTime = 0;
    int32_t m_shouYeActivityValue = 0;
    // Seven ints, matching the seven arguments of setYueKaInfo.
    int32_t m_yueKa[7] = {};
    int32_t m_lockIndex = 0;
    int32_t m_newGuideFlag = 0;
    int32_t m_newGuideTid = 0;
    int32_t m_newGuidePage = 0;
    bool m_levelUpDelay = false;
    UserUpdateInfo m_userUpdateInfo;
    bool m_reconnectFlag = true;
    bool m_continueFlag = false;
    bool m_enterForeground = false;
    bool m_updatePvpTime = false;
    // The four-entry speed table together with the current speed and its index. getBattleSpeed
    // reads only m_battleSpeed.
    BattleSpeed m_battleSpeeds[4];
    BattleSpeed m_battleSpeed;
    int32_t m_battleSpeedIndex = 0;
    // A declared default of -1 separates "not set" from a real count of 0.
    int32_t m_shengJieNum = -1;
    bool m_musicStop = false;
    bool m_hongDianView = true;
    cocos2d::CCSprite* m_hongDianSprite = nullptr;
    std::tm m_serverTime{};
    std::string m_nameTemp;
    int32_t m_timeCompareServer = 0;
    int32_t m_serverTimeDiff = 0;
    int32_t m_timeZoneOffset = 0;
    bool m_shouYeActivityRed = true;
    int32_t m_shouYeState = 0;
    int32_t m_switchCallbackJoin = 0;
    bool m_showSceneChange = false;
    bool m_showNewUI = false;
    bool m_ableOnlineReward = false;
    bool m_ableSevenDay = false;
    int32_t m_updateCardFlag = 0;
    int32_t m_staminaTimes[3] = {};

    // card stores and lineup
    int32_t m_generalTotal = 0;
    int32_t m_equipTotal = 0;
    int32_t m_skillTotal = 0;
    int32_t m_formationTotal = 0;
    int32_t m_cardListValue = 0;
    velkor::BattleCardInfo m_battleCardInfo;
    velkor::BattleCardInfo m_otherBattleCardInfo;
    velkor::BattleCardInfo m_littleFriends;
    velkor::BattleCardInfo m_otherLittleFriends;
    // Each card store is a VectorMap keyed by the card's gid, which allows lookup both by gid and
    // by position.
    VectorMap<int32_t, GeneralCardClint> m_generalStore;
    VectorMap<int32_t, EquipCardClient> m_equipStore;
    VectorMap<int32_t, SkillCardClient> m_skillStore;
    VectorMap<int32_t, FormationCardClient> m_formationStore;
    std::vector<int32_t> m_newCardGids;
    int32_t m_formationSelectIndex = 0;
    int32_t m_formationSelectPos = 0;
    // The draw results are keyed by the drawn card's gid.
    VectorMap<int32_t, velkor::GeneralCardEx> m_drawCardResults;
    velkor::FormationCardEx m_currentFormation;
    int32_t m_generalPage = 0;
    int32_t m_equipPage = 0;
    int32_t m_formationPage = 0;
    int32_t m_teamFlag = 0;
    int32_t m_teamBag = 0;
    int16_t m_littleFriendFlag = 0;
    int16_t m_otherLittleFriendLevel = 0;
    Card m_handCard;
    Card m_handCardTemp;

    // bag, filters, chosen materials
    int32_t m_sellDlg[6] = {};
    bool m_sellFlag = false;
    bool m_selectFlag = false;
    // Sorted by id, as any std::map is. The per-kind id lists in m_toolIdsByKind are vectors and
    // keep the order in which their ids were appended.
    std::map<int16_t, ToolOnlineInfo> m_bag;
    std::map<uint8_t, std::vector<int16_t>> m_toolIdsByKind;
    // Holds store positions, not gids, which the selectedGids helper turns into gids.
    std::vector<uint32_t> m_selectedCards;
    uint8_t m_bagFilters[9] = {};
    uint8_t m_bagFilterBackup[9] = {};
    uint32_t m_bagContent = 0;
    bool m_bagContentSwitch = true;
    int32_t m_bagTotalExp = 0;
    int32_t m_selTotalSilver = 0;
    int32_t m_showCardFlag = 0;
    int16_t m_pendingToolId = 0;
    int32_t m_pendingToolCount = 0;
    int32_t m_sameSceneStatu = 0;
    int32_t m_bagStatu = 0;
    int32_t m_bagFlag = 0;
    bool m_bagSuipian = false;
    // The chosen maps hold a copy of each card, keyed by gid.
    std::map<int32_t, GeneralCardClint> m_chosenGenerals;
    std::map<int32_t, EquipCardClient> m_chosenEquips;
    std::map<int32_t, FormationCardClient> m_chosenFormations;
    // The smelting bag flag's declared default is -2; the smelting array beside it starts zeroed.
    int16_t m_smeltingBagFlag = -2;
    int16_t m_smeltingOrReborn = 0;
    int16_t m_smeltingType = 0;
    int32_t m_smeltingArr[6] = {};
    int32_t m_showMoreFlag = 1;

    // scene history, straight battle, upgrade states
    velkor::GeneralCardEx m_shengJie;
    // The scene history is a list of SCENE_ID records, and the popped optional below holds the one
    // entry the last pop dropped.
    std::list<SCENE_ID> m_sceneHistory;
    std::optional<SCENE_ID> m_poppedScene;
    bool m_backStep = false;
    velkor::GeneralCardEx m_updateGeneral;
    velkor::FormationCardEx m_updateFormation;
    velkor::EquipCardEx m_updateEquip;
    velkor::SkillCardEx m_updateSkill;
    // An ordered set, so unloadEffectFiles walks the names in name order and each name appears
    // once.
    std::set<std::string> m_effectFiles;
    bool m_goStraight = false;
    // Both remembered scene ids start at kSceneNone.
    int32_t m_rememberedSceneId = kSceneNone;
    int32_t m_straightBattleId = 0;
    SCENE_ID m_rememberedEntry;
    int32_t m_preSceneId = kSceneNone;
    // The update state starts at kUpdateIdle (103), and the update kind starts at 0, which is
    // neither UpdateKind value.
    int32_t m_updateState = kUpdateIdle;
    int32_t m_updateKind = 0;
    std::deque<int32_t> m_autoUpdateSteps;
    int32_t m_autoUpdateSilver = 0;
    bool m_backPage = false;

    // server list, connection, accounts
    int32_t m_loginType = 0;
    // Keyed by a string, while the current server is a position into this list.
    VectorMap<std::string, CServerInfo> m_servers;
    int32_t m_currentServerIndex = 0;
    uint32_t m_serverVersion = 0;
    char m_updateUrl[256] = {};
    bool m_shareSuccess = false;
    int32_t m_firstLogin = 0;

    // battles, chapters, dungeons, tower
    int32_t m_difficulty = 1;
    BATTLE_RESULT m_battleResult;
    BATTLE_RESULT m_giftResult;
    ACTIVE_RESULT m_activeResult;
    char m_battleImage[256] = {};
    std::vector<velkor::BATTLE_PLAY> m_battlePlay;
    uint32_t m_maxChapterId = 0;
    int32_t m_maxBattleIdNormal = 0;
    int32_t m_maxBattleIdHard = 0;
    uint32_t m_maxHeroBattleId = 0;
    int32_t m_heroFuBenHeight = 0;
    int32_t m_heroFuBenIndex = -1;
    int32_t m_heroFuBenEnemyNum = 0;
    int32_t m_currentChapterId = 1;
    int32_t m_keptChapterId = -1;
    int32_t m_currentBattleId = 0;
    // Chapter to star count. Filled with emplace, so the first value for a chapter stays until the
    // map is cleared.
    std::map<int32_t, int32_t> m_chapterStars;
    int32_t m_multiFightCdEnd = 0;
    int32_t m_multiFightCount = 0;
    std::set<int32_t> m_starRewardChapters;
    std::map<int32_t, velkor::BATTLE_ADDSECTION> m_battleInfo;
    FinalRoundInfo m_finalRoundInfo;
    bool m_jumpBattle = false;
    TOWER_BASE_INFO m_towerBase;
    std::vector<TOWER_RANK_INFO> m_towerRanks;
    int32_t m_carbonNum = 0;
    int32_t m_sectionTid = 0;
    int32_t m_sectionNum = 0;
    std::vector<int32_t> m_battleSkills;
    bool m_replay = false;
    char m_battleSound[128] = {};
    bool m_finalRound = false;
    bool m_lastSecStar = true;
    int32_t m_secStar = 0;
    std::vector<ACTIVE_FUBEN_INFO> m_activeFuben;
    ZONG_HERO_FUBEN_INFO m_heroFuben;
    std::vector<HERO_FUBEN_OTHER_INFO> m_heroFubenOther;
    int32_t m_heroFuBenEnemyPower[9] = {};
    int32_t m_towerFlag = 0;
    int32_t m_towerIndex = 0;
    int32_t m_towerRankOrReward = 0;

    // messages, friends, rankings
    bool m_friendCheck = false;
    velkor::_UserInfo m_selectedUser;
    velkor::FriendsListInfo m_friends;
    velkor::FriendsListInfo m_enemies;
    velkor::FriendsListInfo m_friendRequests;
    velkor::FriendsListInfo m_friendGifts;
    int32_t m_friendFlag = 0;
    std::map<RANK_KIND, velkor::RankListInfo> m_rankings;
    FRIENDPK_RESULT m_friendPk;
    // The owning list of messages, with the shown view beside it holding raw pointers into these
    // entries.
    std::vector<std::unique_ptr<velkor::information>> m_infos;
    std::vector<velkor::information*> m_shownInfos;
    int32_t m_infoServerGid = 0;
    // Both the last handled message id and the show kind start at -1.
    int32_t m_lastHandledInfoId = -1;
    int32_t m_showKind = -1;
    bool m_newInfo = false;
    int32_t m_newMessageCount = 0;

    // tasks, rewards, activity states
    std::vector<velkor::ACHIEVEMENT_STATUS> m_levelStatuses;
    std::vector<velkor::ACHIEVEMENT_STATUS> m_achievementStatuses;
    std::vector<velkor::ACHIEVEMENT_STATUS> m_shownMissions;
    std::vector<bool> m_loginDays;
    std::vector<REWARD_CENTER_STATUS_INFO> m_rewardCenter;
    // Kind to the set of template ids recorded under that kind.
    std::map<int32_t, std::set<int32_t>> m_illustrated;
    bool m_showRewardCenter = false;
    std::map<int32_t, int32_t> m_activityStates;
    std::map<int32_t, int32_t> m_shouYeActivityStates;
    int32_t m_rewardTid = 0;

    // world boss and TongQueTai
    std::vector<TONGQUETAI_PLAYERINFO> m_tqtTen;
    std::vector<TONGQUETAI_PLAYERINFO> m_tqtNear;
    std::vector<TONGQUETAI_PLAYERINFO> m_worldTqtTen;
    std::vector<WORLD_BOSS_LIST_INFO> m_worldBossList;
    int32_t m_tqtRewardCount = 0;
    TQTCHALLENGE_RESULT m_tqtChallenge;
    TQTZEROTIMERANK_RESULT m_zeroTimeRank;
    std::vector<TQTPLAYER_INFO> m_tqtPlayers;
    int32_t m_worldBossTab = 1;
    float m_worldBossListOffset = 0;
    bool m_tqtJump = false;
    int32_t m_tqtCdLastSecond = 0;
    int32_t m_tongquetaiNum = 0;
    WORLDBOSS_RESULT m_worldBossResult;
    velkor::WORLD_BOSS_INFO m_worldBossTag;
    std::vector<velkor::WORLD_BOSS_INFO> m_bossSessions;
    int32_t m_inspireCd = 0;
    // The declared default boss HP is 1.0.
    float m_worldBossHp = 1.0f;
    int32_t m_bossHarmIds[10];
    bool m_bossAutoAttack = false;
    std::vector<ALL_WORLD_BOSS_HARM_INFO> m_bossHarms;
    BATTLE_RESULT_ARMYINFO m_armyInfo;
    GAME_USE_STATUS m_wtqtStatus;
    GAME_USE_STATUS m_wtqtPk;
    BATTLE_RESULT_ARMYINFO m_wtqtEnemy;

    // robbery, challenges, exchange shops
    std::map<int32_t, DuiHuanOnlineInfo> m_exchangeCounts;
    std::vector<velkor::MATERIAL_INFO> m_materials;
    MATERIAL_SHOWINFO m_materialShow;
    std::vector<MaterialCard> m_materialCards;
    // The material type starts at SceneInfo::kMaterialAll.
    int32_t m_materialType = SceneInfo::kMaterialAll;
    std::vector<MaterialPlayerInfo> m_materialPlayers;
    MaterialCard m_materialCard;
    ROBBERY_RESULT m_robberyResult;
    MATERIAL_COMBINERESULT m_combineResult;
    MaterialPlayerInfo m_materialPlayer;
    std::vector<int32_t> m_combineChecks;
    int32_t m_robberyValue = 0;
    COVERT_STORE_ALLINFO m_covertStore;
    CHALLENGE_INFO m_challenge;
    MaterialCard m_currentSui;

    // guild
    GongHuiTempInfo m_gongHuiTemp;
    GongHuiStatusInfo m_gongHuiStatus;
    int32_t m_gongHuiMaxMembers = 0;
    std::vector<GongHuiMemberInfo> m_gongHuiMembers;
    std::vector<GongHuiRankInfo> m_gongHuiRanks;
    std::vector<GongHuiApplicationInfo> m_gongHuiApplications;
    std::vector<GongHuiLieBiaoInfo> m_gongHuiList;
    std::vector<GongHuiWuZiInfo> m_gongHuiSupplies;
    int32_t m_gongHuiListPage = 0;
    int32_t m_gongHuiListMaxHeight = 0;
    bool m_gongHuiListFlag = true;
    GongHuiBattleYiQiDangXianInfo m_vanguard;
    int32_t m_societyWarItemValue = 0;
    int32_t m_societyWarIndex = 0;
    int32_t m_societyWarState = 0;
    BATTLE_GONGHIU_MEMBER_FIGHTING_ALLINFO m_allFight;
    BATTLE_SOCIETY_STATUS m_fightStatus;
    LAST_SOCIETY_WAR_INFO m_lastSocietyWar;
    int32_t m_gongHuiBattleValue = 0;

    // bounty
    int32_t m_wantedCompleteQuality = 0;
    velkor::WantedRankListInfo m_xuanShangRank;
    XUANSHANG_TYPE m_xuanShangType = 2;
    velkor::_UserInfo m_wantedMan;
    WANTEDPK_RESULT m_wantedPk;
    // Ten prestige values, handed out as one array by getWantedPrestige.
    int32_t m_wantedPrestige[10] = {};
    int32_t m_wantedIndex = -1;
    // Four wanted-rank slots, 0 to 3, addressed by the paired getters, setters and clear calls.
    velkor::WANTEDRANK_INFO m_wantedRank[4];

    // gems, card draws, activity values
    velkor::RechargeConsumeGiftInfo m_rechargeGift;
    velkor::RechargeConsumeGiftInfo m_consumeGift;
    int32_t m_drawCardType = 0;
    int32_t m_drawCardSize = 0;
    int32_t m_drawCardTimes[3] = {};
    bool m_chouKaStatus = false;
    int32_t m_activeTimes[2] = {};
    int16_t m_coinTreeCount = 0;
    uint32_t m_activityId = 0;
    bool m_huodongFlag = false;
    float m_huodongViewHeight = 0;
    int32_t m_gemIndex = 0;
    int32_t m_oldEquipGid = 0;
    std::vector<velkor::GemInfo> m_gems;
    velkor::EquipGemInfo m_equipGems;
};

// Slots are created on demand. The first area<GuildWarArea>() call inserts and builds the area,
// and every later call returns that same object until the store is destroyed.
template <class Area>
Area& GameInfo::area() {
    // operator[] inserts an empty unique_ptr for a type not seen before, so the null check below
    // is what triggers construction.
    std::unique_ptr<AreaSlot>& slot = m_areas[std::type_index(typeid(Area))];
    // Builds the area only once per type; later calls find the slot already filled and reuse it.
    if (!slot) slot = std::make_unique<AreaOf<Area>>();
    // The downcast holds because each slot is keyed by typeid(Area) and filled here with an
    // AreaOf<Area>. The returned reference stays valid across later insertions, because the object
    // lives on the heap behind the unique_ptr.
    return static_cast<AreaOf<Area>*>(slot.get())->value;
}

#endif
