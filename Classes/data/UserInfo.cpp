/*
 * Linear searches by gid over friend lists and ranking maps. A search that matches nothing returns
 * a reference to a function-local static default record. An update overwrites only the first
 * matching entry.
 */
#include "data/UserInfo.h"

#include <algorithm>

namespace velkor {

bool updateUserFriendInfoByGid(std::vector<_UserFriendInfo>& list, int gid, const _UserFriendInfo& info) {
    auto it = std::find_if(list.begin(), list.end(), [gid](const _UserFriendInfo& f) { return f.idx == gid; });
    if (it == list.end()) {
        // An unknown gid appends info unchanged; info's own idx is stored, not the gid argument.
        list.push_back(info);
        return false;
    }
    *it = info;
    return true;
}

const _UserFriendInfo& findUserFriendInfoByGid(const std::vector<_UserFriendInfo>& list, int gid) {
    static const _UserFriendInfo kNone{};
    auto it = std::find_if(list.begin(), list.end(), [gid](const _UserFriendInfo& f) { return f.idx == gid; });
    return it == list.end() ? kNone : *it;
}

const _UserInfo& findUserInfoByGid(const std::map<int32_t, _UserInfo>& ranks, int gid) {
    static const _UserInfo kNone{};
    // Walks in ascending rank-key order, so a gid listed under two ranks answers the lower key.
    for (const auto& [rank, user] : ranks)
        if (user.idx == gid) return user;
    return kNone;
}

bool updateUserInfoByGid(std::map<int32_t, _UserInfo>& ranks, const _UserInfo& info) {
    for (auto& [rank, user] : ranks) {
        if (user.idx == info.idx) {
            // The rank key stays; only the record under it is replaced.
            user = info;
            return true;
        }
    }
    return false;
}

}  // namespace velkor
