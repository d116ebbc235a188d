#ifndef VELKOR_DATA_LOCALINFO_H
#define VELKOR_DATA_LOCALINFO_H

#include <cstdint>

#include "data/PlayerRecords.h"

namespace velkor {

// The query layer over the rule scripts and the first base of GameInfo: the
// scene base, the player record, the script folder, the card-draw settings
// and the companion unlock levels. It has no virtual operations. There is one
// instance, the base part of the GameInfo singleton.
class CLocalInfo : public SceneInfo {
public:
    // The query part of the data store; null while no store exists (it never
    // creates one).
    static CLocalInfo* getInstance();

    playerBaseInfo& getPlayerInfo() { return m_playerInfo; }
    const int32_t* getDrawCardInfo() const { return m_drawCardInfo; }
    const int32_t* getlittleFriendLimitLevel() const { return m_littleFriendLevels; }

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
