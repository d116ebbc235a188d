#ifndef VELKOR_DATA_STORELINKS_H
#define VELKOR_DATA_STORELINKS_H

// What the data store asks of the layers above it: the running scene, its
// message layer, the screen adaptation and the platform account. The store
// declares them here and never includes those layers; the framework answers
// them (framework/StoreLinks.cpp), the sign-in the account's name.

#include <string>

namespace velkor {

// The game's title: the account name messages give while no platform
// account is known.
inline constexpr const char* kGameTitle = "Velkor";

struct StoreLinks {
    // The running scene's id; kSceneNone while no scene runs.
    static int runningSceneId();
    // Unloads a sound effect through the running scene; nothing without one.
    static void unloadEffect(const char* file);
    // A notice on the running scene's message layer.
    static void showNotice(const char* text);
    // A notice on the message layer the screens link, and the protocol error box.
    static void showMessageBox(const char* text);
    static void messageBox(const char* message, const char* title);
    // The screen adaptation: the extra design height of a tall screen, the
    // side margin of a wide one, and the guide's adaptation type (set to 4).
    static float adaptExtraHeight();
    static float adaptOffsetX();
    static int useGuideAdaptType();
    // The platform account's name, or the game's title while none is known.
    static std::string platformAccountName();
};

}  // namespace velkor

#endif
