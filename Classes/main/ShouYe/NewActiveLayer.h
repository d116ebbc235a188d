#ifndef VELKOR_MAIN_SHOUYE_NEWACTIVELAYER_H
#define VELKOR_MAIN_SHOUYE_NEWACTIVELAYER_H

// The activity hall. Its text routine, cutIntFromString, lives with the data
// store, whose decoders read the same lists.

#include "data/TextNumbers.h"

#endif
