#ifndef VELKOR_DATA_PLAYERRECORDS_H
#define VELKOR_DATA_PLAYERRECORDS_H

#include <cstdint>
#include <string>
#include <vector>

// Records the data store keeps for the player and the sign-in outside the
// card stores. Text fields are fixed buffers of NUL-terminated UTF-8 (fill
// them with velkor::copyText). Where the decoders know a field under a second
// name, both names are one member (an anonymous union of the same type).

struct playerBaseInfo {
    playerBaseInfo() { Init(); }
    // Every field 0 and every text empty, except the guide value (312).
    void Init();
    // Decoders reach the record through GameInfo::getPlayerInfo()->field;
    // screens through getPlayerInfo().field. Both name the same record.
    playerBaseInfo* operator->() { return this; }
    const playerBaseInfo* operator->() const { return this; }

    int16_t firstShort;
    int16_t secondShort;
    char firstText[40];
    int32_t idx;
    char nick[128];
    int16_t level;
    int32_t exp;
    int32_t expmax;  // experience of the next level
    int32_t levelValue7;
    int16_t vip;
    int32_t gold;
    int32_t silver;
    int16_t stamina;
    int32_t deltatime;
    int32_t increasepresecond;
    int16_t maxstamina;
    int16_t pvpstamina;
    int32_t pvpdeltatime;
    int32_t pvpincreasepresecond;
    int16_t maxpvpstamina;
    int16_t levelValue8;
    int16_t levelValue9;
    int16_t levelValue11;
    int16_t levelValue10;
    union { int16_t warrios; int16_t warriors; };  // generals allowed in the line-up
    int16_t generalPKGNum;  // bought general slots
    int32_t goldTotal;
    int16_t rechargeflag;
    int32_t allpower;
    int32_t totalDraw;
    int32_t lastdrawtimes;
    int32_t lastTimesOfRed;
    int32_t lastTimesOfGold;
    char invitationCode[20];
    int32_t prestige;
    int16_t buyEquipmentPKGNum;
    int16_t buyToolPKGNum;
    int16_t buyTreasurePKGNum;
    int32_t warsoul;
    int32_t qisoul;
    int32_t furtherValue;
    union { int32_t gongxun; int32_t exploit; };  // merit
    int32_t firstgeneraltid;  // the guide value
    int16_t levelValue13;
    union { int32_t gongHuiID; int32_t gongHuiId; };
    char gongHuiNick[128];
    union { int32_t positionID; int32_t gongHuiPositionID; };
};

// The first base of the query layer: the challenge list state and the robbery
// scene state.
class SceneInfo {
public:
    struct ChallengeListInfo {
        int32_t state = 0;
    };
    struct RobborySceneInfo {
        int32_t values[3] = {};
    };
    enum MATERIAL_TYPE : int32_t { kMaterialAll = 7 };

    void setRobborySceneInfo(const RobborySceneInfo& info) { m_robbory = info; }
    RobborySceneInfo& getRobboryScnenInfo() { return m_robbory; }
    ChallengeListInfo& getChallengeListInfo() { return m_challengeList; }

private:
    ChallengeListInfo m_challengeList;
    RobborySceneInfo m_robbory;
};

// One entry of the scene history.
struct SCENE_ID {
    int32_t id = 100;
    int32_t param = 0;
    std::vector<int32_t> values;
};

// One game server of the server list (keyed by name).
struct CServerInfo {
    int32_t port = 0;
    int32_t status = 0;  // 3: the server chosen for a new player
    std::string name;
    std::string ip;
    int32_t gid = 0;
};

namespace velkor {
// Remembers a game server in the user defaults ("status", "ip", "port",
// "name", "gid") and flushes them; nothing without installed services.
void storeServerInDefaults(const CServerInfo& server);
}  // namespace velkor

// One bag entry: the owned count and its two states (uses today, purchases).
struct ToolOnlineInfo {
    int32_t count = 0;
    int16_t state1 = 0;
    int16_t state2 = 0;
};

namespace gameinfo {

struct MATERIAL_SHOWINFO {
    int32_t freeWarTime = 0;  // never negative: a negative value is stored as 0
    int16_t lootedTimesToday = 0;
    int16_t APMaterialNum = 0;
};

struct MaterialPlayerInfo {
    MaterialPlayerInfo();
    int32_t idx = 0;
    int16_t cardtid = 0;
    char nick[128];
    char image[64];
    int16_t cardstar = 0;
    int16_t glevel = 0;
    int32_t combat = 0;
};

}  // namespace gameinfo

namespace velkor {

struct PretigeGood {
    PretigeGood();
    int16_t id = 0;
    char name[128];
    char image[128];
    std::string description;
    int32_t price = 0;
    int32_t limitTotal = 0;
    int32_t limitToday = 0;
    int32_t dropPackage = 0;
};

// The gem sockets of one equipment card.
// The equipment card on the inlay screen and its seven gem sockets: a socket
// below 0 is locked, 0 is empty, above 0 holds the gem of that template id.
struct EquipGemInfo {
    int32_t gid = 0;
    int16_t tid = 0;
    int16_t star = 0;
    int16_t level = 0;
    int32_t exp = 0;
    int32_t stone[7] = {};
    int32_t stone5color = 0;
    int32_t stone6color = 0;
    int32_t stone7color = 0;
};

}  // namespace velkor

// Base of the social share classes.
class ThirdPartyShare {
public:
    virtual ~ThirdPartyShare() = default;
    virtual bool shareText(const char* text);
    virtual bool shareImage(const char* image);
    virtual bool shareLink(const char* link, const char* title, const char* description, int value);
    // 4 in the base; a sharer answers its own availability code.
    virtual int getState();
};

#endif
