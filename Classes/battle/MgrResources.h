#ifndef VELKOR_BATTLE_MGRRESOURCES_H
#define VELKOR_BATTLE_MGRRESOURCES_H

// The skill-effect sprite sheets of a battle. Sixteen sheets hold the
// effect animations; a sheet's base name lists the animation ids it holds,
// joined by "_" ("6800_6801_6803"), and its files are that name plus
// ".plist" and ".pvr.ccz". Only the sheets the coming battle's skills need
// are queued, each once; each is loaded into the frame cache and gets a
// retained batch node, so the effect sprites of one sheet draw together.
//
// One manager per battle: the loading scene fills and loads it, the battle
// field attaches the batch nodes, a replay detaches and keeps them, and
// leaving the battle otherwise destroys the manager.

#include <deque>
#include <vector>

#include "framework/SpriteManage.h"
#include "loading/GameLoading.h"
#include "tcpengine/util/Uncopyable.h"

namespace cocos2d {
class CCNode;
class CCSpriteBatchNode;
}

namespace velkor {

struct SKILL_RESOURCES {
    char name[1024] = {};
    bool queued = false;
    cocos2d::CCSpriteBatchNode* batch = nullptr;  // retained once loaded
};

struct NAME_RESOURCES {
    char texture[1024] = {};
    char plist[1024] = {};
    int sheet = 0;
};

class CMgrResources : public CUncopyable {
public:
    static CMgrResources* getInstance();
    // Releases the batch nodes and unloads the sheets; the next getInstance
    // makes a fresh, empty manager.
    static void destroyInstance();

    // Appends the built-in sheets (a second call appends them again; lookups
    // find the first copy).
    bool initSkillResources();
    // Queues the sheet of the skill's animation the first time; false when
    // no sheet holds it.
    bool addSkillResource(int skillId);
    // Loads queued sheet i; false past the end of the queue.
    bool loadResource(unsigned i);
    unsigned size() const { return static_cast<unsigned>(m_queue.size()); }

    void attachTo(cocos2d::CCNode* parent, int z);
    void detachAll();
    // The loaded batch node of the first sheet holding the animation, or null.
    cocos2d::CCSpriteBatchNode* getBatchNode(int animationId) const;
    // The index of the first sheet holding the animation, or -1.
    int findSheet(int animationId) const;

private:
    CMgrResources() = default;
    ~CMgrResources();

    std::vector<SKILL_RESOURCES> m_sheets;
    // The frame loader keeps pointers to the queued names: a deque does not
    // move its entries when it grows.
    std::deque<NAME_RESOURCES> m_queue;
    CSpriteFramesHelper m_frames;
};

// The battle's sheets as the loading scene queues and loads them. Every
// loading starts from a fresh manager, so no sheet of an earlier battle is
// counted or kept, and what it loads is a new battle, not a replay.
class CSkillSheetLoader : public CSkillSheets {
public:
    void initSkillResources() override;
    bool addSkillResource(int skillId) override;
    bool loadResource(unsigned index) override;
    unsigned size() override;
};

}  // namespace velkor

#endif
