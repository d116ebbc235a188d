#ifndef VELKOR_TESTS_FUZZ_FUZZSUPPORT_H
#define VELKOR_TESTS_FUZZ_FUZZSUPPORT_H

// What every fuzz target needs around its one function: a home of its own
// (HOME, the XDG folders and TMPDIR in a private folder that goes at exit,
// umask 077) so that no input reaches the player's files, the engine's
// windowless drivers, no log output, and the target's generated seeds
// written where the run asks for them (VELKOR_FUZZ_SEEDS, a folder the run
// also hands the fuzzer as a corpus).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// For LLVMFuzzerInitialize, first: the private folders, then the target's
// seeds written when the run asks for them.
void setUp(const std::vector<std::string>& seeds);

// A path in the private folder.
std::string scratch(const std::string& name);

// The offscreen window and its context, for targets that make textures.
void openWindow();

// Writes bytes to a file, replacing it.
void writeFile(const std::string& path, const uint8_t* data, size_t size);

// The autorelease pool of one input, drained.
void drainPool();

}  // namespace fuzz

#endif
