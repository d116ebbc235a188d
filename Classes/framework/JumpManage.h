#ifndef VELKOR_FRAMEWORK_JUMPMANAGE_H
#define VELKOR_FRAMEWORK_JUMPMANAGE_H

// The number badges on the buttons of the home screen and the activity hall.
// A badge screen replaces the manager while it is built (resetInstance), its
// menus register their badges, and on entering it refreshes them all through
// task event 66, which the badge task turns back into updateTip. Server
// replies refresh single badges directly.
//
// Badge numbers by id: 1 an open activity other than activity 1; 2 the coin
// tree ready; 3 a login gift left; 4 a level gift ready; 5 an activeness
// reward left; 6 the new messages; 7 the bounty ranking entries; 8 a hero
// dungeon open; any other id: that activity open. Yes counts 1, no 0.
//
// The current manager is the installed badge registry: a badge registers on
// creation and unregisters when it is freed, so a late reply never draws on
// a badge whose screen has gone.

#include <map>

#include "CCObject.h"
#include "framework/MenuHelper.h"

class CJumpManage : public cocos2d::CCObject, public velkor::CTipsRegistry {
public:
    static CJumpManage* create();
    static CJumpManage* getInstance();
    static void resetInstance();
    static void destroyInstance();

    ~CJumpManage() override;

    void registerTip(unsigned int id, velkor::CNumTips* badge) override;
    void unregisterTip(velkor::CNumTips* badge) override;
    // False when no badge is registered under the id.
    bool updateTip(unsigned int id);
    // Posts task event 66 for every registered id, lowest first.
    void updateAllTips();
    // The number a badge of this id shows now.
    static int tipNumber(unsigned int id);

private:
    std::map<unsigned int, velkor::CNumTips*> tips;
};

#endif
