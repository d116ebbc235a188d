/*
 * Defines the normal and hard chapter tables, which share one layout.
 */
#include "data/bindings/warAllChapterInfo.h"

warAllChapterInfo g_WarAllChapterInfo[1];
warAllChapterInfo g_HardWarAllChapterInfo[1];
