// Decoders of the invitation, player, friend, gift, draw, store, guild, tower,
// cross-server, hero-dungeon, bounty and gem replies not written yet: each logs that its reply arrived
// undecoded and changes nothing. Replace a line with the real decoder.

#include "msgqueue_pending.h"

VELKOR_PENDING_DECODER(onGetGeneraPrepageAndLock)
VELKOR_PENDING_DECODER(onGetEquipmentPrepageAndLock)
VELKOR_PENDING_DECODER(onGetFormationPrepageAndLock)
