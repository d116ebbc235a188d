/*
 * Keeps the installed links behind a static pointer that falls back to a do-nothing default
 * instance.
 */
#include "framework/SceneLinks.h"

namespace velkor {

namespace {

CSceneLinks s_none;
CSceneLinks* s_links = &s_none;

}  // namespace

CSceneLinks& CSceneLinks::get() { return *s_links; }

void CSceneLinks::install(CSceneLinks* links) { s_links = links ? links : &s_none; }

}  // namespace velkor
