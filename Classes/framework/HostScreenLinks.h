#ifndef VELKOR_FRAMEWORK_HOSTSCREENLINKS_H
#define VELKOR_FRAMEWORK_HOSTSCREENLINKS_H

// The steps of the decoders' screen links that the dialog host takes itself:
// the running scene's first dialog host (or first base layer) shows a notice
// or closes its dialogs. Screens that answer more of the links derive from it.

#include "decoders/ScreenLinks.h"

namespace velkor {

class CHostScreenLinks : public ScreenLinks {
public:
    void showMessageBox(const char* text) override;
    void closeAllDlg() override;
    void showBaseLayerMessage(const char* text) override;
    void closeBaseLayerDlgs() override;
};

}  // namespace velkor

#endif
