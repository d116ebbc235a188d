#ifndef VELKOR_TASKMANAGE_TASKFRIENDLIST_H
#define VELKOR_TASKMANAGE_TASKFRIENDLIST_H

// The friend-list exchanges: 68 asks for the list the running scene shows
// (friends 2000/2001 or enemies 2002); the list's reply posts 69, the gift
// state's reply 70. Each subclass decides what 69 and 70 lead to.

#include "taskmanage/TaskManage.h"

class CTaskFatherGetFriendListInfo : public CTaskHandle {
public:
    void upData(CTaskEvent& event) override;
    // Ends the task on 69 or 70.
    virtual void onSubEvent(CTaskEvent& event);
};

// Friend list, then gift state, then the friend scene.
class CTaskGetFriendPage : public CTaskFatherGetFriendListInfo {
public:
    static CTaskGetFriendPage* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

// Friend list, then the ranking page of the running rank scene.
class CTaskGetRankInfo : public CTaskFatherGetFriendListInfo {
public:
    static CTaskGetRankInfo* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

// Friend list, then gift state, then the message scene.
class CTaskGetMessageInfo : public CTaskFatherGetFriendListInfo {
public:
    static CTaskGetMessageInfo* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

#endif
