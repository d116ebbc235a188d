/*
 * Holds the one installed SDK pointer that install sets and get returns.
 */
#include "login/PlatformSdk.h"

namespace {
PlatformSdk* s_sdk = nullptr;
}  // namespace

void PlatformSdk::install(PlatformSdk* sdk) { s_sdk = sdk; }
PlatformSdk* PlatformSdk::get() { return s_sdk; }
