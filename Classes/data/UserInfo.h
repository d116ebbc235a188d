#ifndef VELKOR_DATA_USERINFO_H
#define VELKOR_DATA_USERINFO_H

#include <cstdint>
#include <map>
#include <vector>

// Player summaries of the friend lists, rankings and searches, and their
// look-ups by gid. A look-up that finds nothing answers one shared default
// record, which callers must not change.
namespace velkor {

struct _UserInfo {
    int32_t idx = 0;  // the player's gid; the look-ups key on it
    char nickName[40] = {};
    int16_t glevel = 0;
    int16_t vipLevel = 0;
    int32_t combat = 0;
    int32_t tid = 0;
    int32_t star = 0;
    // 1 a friend request may be sent, 2 a request was sent, 3 already a friend.
    union { uint8_t friendState = 1; uint8_t relation; };
    int32_t totalnum = 0;
};

struct _UserFriendInfo : _UserInfo {
    uint8_t liveflag = 0;
    int16_t kind = 0;
    // Gifts already given to this friend today, by gift kind 1, 2 and 3.
    union { bool gaveStamina = false; bool staminaGiven; };
    union { bool gaveEnergy = false; bool energyGiven; };
    union { bool gaveInspire = false; bool inspireGiven; };
    int16_t way = 0;
    int32_t lastlogintime = 0;
};

struct FriendsListInfo {
    std::vector<_UserFriendInfo> list;
    int32_t count = 0;  // the total the server reports, not the list's size
};

struct RankListInfo {
    int32_t count = 0;
    std::map<int32_t, _UserInfo> ranks;  // by rank index
};

// Overwrites the first entry with the gid and answers true; appends the
// record and answers false when none has it.
bool updateUserFriendInfoByGid(std::vector<_UserFriendInfo>& list, int gid, const _UserFriendInfo& info);
const _UserFriendInfo& findUserFriendInfoByGid(const std::vector<_UserFriendInfo>& list, int gid);
// The first ranking entry, in rank order, of the gid.
const _UserInfo& findUserInfoByGid(const std::map<int32_t, _UserInfo>& ranks, int gid);
// Overwrites the first entry with the record's gid; false when none has it.
bool updateUserInfoByGid(std::map<int32_t, _UserInfo>& ranks, const _UserInfo& info);

}  // namespace velkor

#endif
