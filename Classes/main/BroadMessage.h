#ifndef VELKOR_MAIN_BROADMESSAGE_H
#define VELKOR_MAIN_BROADMESSAGE_H

// Server broadcasts (10182) carry a small markup, resolved here before the
// text joins the ticker of the main screens:
//   #n#    n becomes its Chinese numeral (0 to 9; nothing for other numbers),
//          and is remembered as the kind of later card lookups
//   %t%    t is converted once more from GBK
//   @id@   the display name of card `id` (as a 16-bit id) of the remembered
//          kind, from "soulbll.lua" getCardDisplayInfo; not looked up when
//          the text's second byte is '4' (its "@" bytes are then dropped)
// A marker without its partner swallows the rest of the text. "$" passes
// through: the ticker draws the text between two of them in red.

#include <functional>
#include <string>

namespace velkor {

// The display name of a card id of a kind; empty when the scripts have none.
using CardNameLookup = std::function<std::string(int16_t id, int8_t kind)>;

std::string resolveBroadMessage(const std::string& text, const CardNameLookup& cardName);
// The card's name from the scripts, cut to 31 bytes on a character boundary.
std::string scriptCardName(int16_t id, int8_t kind);

// Resolves a broadcast (UTF-8) and queues it on the ticker; before the first
// main screen built the ticker, the broadcast is dropped.
void showBroadMessage(const char* text);

}  // namespace velkor

#endif
