/*
 * Defines the twenty-row fate table declared in fateClientInfo.h.
 */
#include "data/bindings/fateClientInfo.h"

fateClientInfo g_FateClientInfo[20];
