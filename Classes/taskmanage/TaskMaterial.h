#ifndef VELKOR_TASKMANAGE_TASKMATERIAL_H
#define VELKOR_TASKMANAGE_TASKMATERIAL_H

// The material robbery requests, whose parameters come with the start event
// rather than from the data store. Integers travel in the event's pointer
// slots. Each task sends one request and ends.
//
//   49  no items                        -> material info (10043)
//   51  material id                     -> players holding it (10061)
//   53  player id, nickname (UTF-8),
//       material id                     -> rob that player (10164)
//   55  two values                      -> combine materials (10060)

#include "taskmanage/TaskManage.h"

class CTaskMaterial : public CTaskHandle {
public:
    static CTaskMaterial* autoSetup();
    void upData(CTaskEvent& event) override;
};

// The same task as the bag screens create it.
class CTaskBagMaterial : public CTaskMaterial {
public:
    static CTaskBagMaterial* autoSetup();
};

// The rival challenges of the Tongquetai and its relatives:
//
//   58, 100004, 100005  rival id -> challenge (10071)
//   57  rival's power figure: the rival's line-up arrived; the detail dialog
//       opens with the rival's name from the list the running scene shows
class CTaskTongQueTai : public CTaskHandle {
public:
    static CTaskTongQueTai* autoSetup();
    void upData(CTaskEvent& event) override;
};

#endif
