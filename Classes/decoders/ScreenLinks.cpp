/*
 * Keeps the installed screen links and falls back to a do-nothing instance when none is installed.
 */
#include "decoders/ScreenLinks.h"

namespace velkor {

namespace {

ScreenLinks s_none;
ScreenLinks* s_links = &s_none;

}  // namespace

ScreenLinks& ScreenLinks::get() { return *s_links; }

void ScreenLinks::install(ScreenLinks* links) { s_links = links ? links : &s_none; }

}  // namespace velkor
