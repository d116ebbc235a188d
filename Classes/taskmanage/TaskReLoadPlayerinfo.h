#ifndef VELKOR_TASKMANAGE_TASKRELOADPLAYERINFO_H
#define VELKOR_TASKMANAGE_TASKRELOADPLAYERINFO_H

// After a payment, polls the player record until the server shows more gold
// than before the purchase, so that the recharge screens can refresh.
//
//   62  (pointer to the first delay in ticks)  busy layer; schedule 63
//   63  request the player record (10064)
//   64  the record arrived: done when the gold grew, else poll again in a
//       tick; after kMaxReloads requests the task gives up and says so
//   65  the recharge screen closed: done

#include "taskmanage/TaskManage.h"

class CTaskReLoadPlayerinfo : public CTaskHandle {
public:
    static constexpr int kMaxReloads = 20;

    static CTaskReLoadPlayerinfo* autoSetup(int targetGold);
    void upData(CTaskEvent& event) override;
    int requestsSent() const { return m_requestsSent; }

private:
    explicit CTaskReLoadPlayerinfo(int targetGold) : m_targetGold(targetGold) {}

    int m_targetGold;
    int m_requestsSent = 0;
};

#endif
