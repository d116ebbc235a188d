#ifndef VELKOR_TASKMANAGE_TASKSETUP_H
#define VELKOR_TASKMANAGE_TASKSETUP_H

// The body of every autoSetup: register the new task with the manager (which
// owns it from then on) and hand it back.

#include "taskmanage/TaskManage.h"

template <typename Task>
Task* registerTask(Task* task) {
    CTaskManage::getInstance()->addHandle(task);
    return task;
}

#endif
