/*
 * Event-dungeon row storage; init value-initializes a row, leaving ints zero and strings empty.
 */
#include "data/bindings/actionwarlevelInfo.h"

actionwarlevelInfo g_actionfubeninfo[20];

void actionwarlevelInfo::init() { *this = actionwarlevelInfo{}; }
