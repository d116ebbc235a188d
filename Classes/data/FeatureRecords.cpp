/*
 * Constructors that seed the text buffers of several feature records with "default" (the last
 * guild war's champion with "0"), the bounty list's comparator and the update of a recharge or
 * spend tier's count.
 */
#include "data/FeatureRecords.h"

#include <algorithm>

#include "data/TextField.h"

namespace {
constexpr const char* kDefault = "default";
}

velkor::XUANSHANG_INFO::XUANSHANG_INFO() { copyText(tonick, kDefault, "XUANSHANG_INFO.tonick"); }

velkor::TQTLINGJIANG_INFO::TQTLINGJIANG_INFO() {
    // All three buffers are char[1024], so the size of tqt_name serves for each.
    for (char* text : {tqt_name, tqt_rewards, tqt_imgname})
        velkor::copyText(text, sizeof tqt_name, kDefault, "TQTLINGJIANG_INFO");
}

bool compareXuanShangInfo(const velkor::XUANSHANG_INFO& a, const velkor::XUANSHANG_INFO& b) {
    // Equal gold is false both ways, so such bounties count as equivalent and std::sort leaves
    // their order unspecified.
    return a.usegold > b.usegold;
}

velkor::WANTEDRANK_INFO::WANTEDRANK_INFO() { copyText(nick, kDefault, "WANTEDRANK_INFO.nick"); }

bool velkor::RechargeConsumeGiftInfo::setItemCount(int id, int count) {
    // Only the first item with the id is changed; later items with the same id keep their counts.
    auto it = std::find_if(items.begin(), items.end(), [id](const RechargeConsumeGiftItem& i) { return i.id == id; });
    if (it == items.end()) return false;
    // Example: a count of 2 with count -1 becomes 3; count 0 stores 0.
    if (count < 0)
        ++it->count;
    else
        it->count = count;
    return true;
}

gameinfo::LAST_SOCIETY_WAR_INFO::LAST_SOCIETY_WAR_INFO() {
    // The champion text starts as "0", unlike the others, which start as "default".
    velkor::copyText(champion, "0", "LAST_SOCIETY_WAR_INFO.champion");
}

gameinfo::TONGQUETAI_PLAYERINFO::TONGQUETAI_PLAYERINFO() {
    // The literal 128 is the size of each of the three char[128] buffers.
    for (char* text : {nick, worldText1, worldText2}) velkor::copyText(text, 128, kDefault, "TONGQUETAI_PLAYERINFO");
    velkor::copyText(image, kDefault, "TONGQUETAI_PLAYERINFO.image");
}

gameinfo::TONGQUETAI_LINGJIANG::TONGQUETAI_LINGJIANG() {
    velkor::copyText(name, kDefault, "TONGQUETAI_LINGJIANG.name");
    velkor::copyText(image, kDefault, "TONGQUETAI_LINGJIANG.image");
}

gameinfo::WORLD_BOSS_LIST_INFO::WORLD_BOSS_LIST_INFO() { velkor::copyText(nick, kDefault, "WORLD_BOSS_LIST_INFO.nick"); }

gameinfo::REWARD_CENTER_STATUS_INFO::REWARD_CENTER_STATUS_INFO() {
    velkor::copyText(description, kDefault, "REWARD_CENTER_STATUS_INFO.description");
    velkor::copyText(title, kDefault, "REWARD_CENTER_STATUS_INFO.title");
    velkor::copyText(date, kDefault, "REWARD_CENTER_STATUS_INFO.date");
}
