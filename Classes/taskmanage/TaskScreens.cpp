/*
 * Keeps the installed screen links in a file-level pointer and falls back to a static do-nothing
 * instance; the badge refresh forwards to the jump manager.
 */
#include "taskmanage/TaskScreens.h"

#include "framework/JumpManage.h"

namespace velkor {

namespace {
TaskScreens s_none;
TaskScreens* s_installed = nullptr;
}  // namespace

TaskScreens& TaskScreens::get() { return s_installed ? *s_installed : s_none; }
void TaskScreens::install(TaskScreens* screens) { s_installed = screens; }

void TaskScreens::updateTip(int entry) { CJumpManage::getInstance()->updateTip(static_cast<unsigned int>(entry)); }

}  // namespace velkor
