#ifndef VELKOR_TASKMANAGE_TASKCARBONINFO_H
#define VELKOR_TASKMANAGE_TASKCARBONINFO_H

// What the chapter (battle preparation) screen needs, fetched in the order
// the replies allow:
//
//   37  opening a chapter: chapter info of the current difficulty
//   43  after a sweep: the same, only to refresh the running scene
//   38  chapter list: the stars (10118), then 39 shows the list
//   40  straight to a chapter: its levels (10047), then 41 its star rewards
//       (10120), then 42 shows its battles; after a sweep 40 refreshes
//
// Before asking for stars or levels the highest battle of the difficulty is
// fixed: a player without one starts at the first section of the first
// chapter (difficulties 1 and 2).

#include "taskmanage/TaskManage.h"

class CTaskCarbonInfo : public CTaskHandle {
public:
    static CTaskCarbonInfo* autoSetup();
    void upData(CTaskEvent& event) override;

private:
    bool m_refreshOnly = false;
};

#endif
