/*
 * Storage for the notice and rule rows that scripts write back.
 */
#include "data/bindings/Notice.h"

Rules g_rules[90];
Notice g_notices[90];
