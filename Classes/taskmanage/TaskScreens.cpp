#include "taskmanage/TaskScreens.h"

namespace velkor {

namespace {
TaskScreens s_none;
TaskScreens* s_installed = nullptr;
}  // namespace

TaskScreens& TaskScreens::get() { return s_installed ? *s_installed : s_none; }
void TaskScreens::install(TaskScreens* screens) { s_installed = screens; }

}  // namespace velkor
