#ifndef VELKOR_TASKMANAGE_TASKSTATES_H
#define VELKOR_TASKMANAGE_TASKSTATES_H

// Exchanges that fetch one state and then open or refresh a screen:
//
//   server time   71 asks for the activity switches (10150); 72 answers
//   items         60 asks for the item list (10183); 61 answers
//   month card    73 asks for the month-card state (10116); 74 answers
//   badges        66 redraws the badge given as the event's item; 67 ends
//
// A base created directly ends on its answer event with its own step.

#include "taskmanage/TaskManage.h"

class CTaskFatherGetServerTime : public CTaskHandle {
public:
    static CTaskFatherGetServerTime* autoSetup();
    void upData(CTaskEvent& event) override;
    virtual void onSubEvent(CTaskEvent& event);
};

// The activity hall after the switches arrived.
class CTaskGetST_Actity : public CTaskFatherGetServerTime {
public:
    static CTaskGetST_Actity* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

// The recharge and consume activity after the switches arrived.
class CTaskGetST_TimeLimitActivity : public CTaskFatherGetServerTime {
public:
    static CTaskGetST_TimeLimitActivity* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

class CTaskFatherGetTool : public CTaskHandle {
public:
    static CTaskFatherGetTool* autoSetup();
    void upData(CTaskEvent& event) override;
    // Refreshes the running scene's bag layer and ends; without one it stays.
    virtual void onSubEvent(CTaskEvent& event);
};

class CTaskShengJie : public CTaskFatherGetTool {
public:
    static CTaskShengJie* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

class CTaskToolShop : public CTaskFatherGetTool {
public:
    static CTaskToolShop* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

class CTaskToolBag : public CTaskFatherGetTool {
public:
    static CTaskToolBag* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

class CTaskVIPReward : public CTaskFatherGetTool {
public:
    static CTaskVIPReward* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

class CTaskVIPInfo : public CTaskFatherGetTool {
public:
    static CTaskVIPInfo* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

class CTaskFatherGetYueKaState : public CTaskHandle {
public:
    static CTaskFatherGetYueKaState* autoSetup();
    void upData(CTaskEvent& event) override;
    virtual void onSubEvent(CTaskEvent& event);
};

class CTaskGetYueKaStateRecharge : public CTaskFatherGetYueKaState {
public:
    static CTaskGetYueKaStateRecharge* autoSetup();
    void onSubEvent(CTaskEvent& event) override;
};

class CTaskShowJump : public CTaskHandle {
public:
    static CTaskShowJump* autoSetup();
    void upData(CTaskEvent& event) override;
};

#endif
