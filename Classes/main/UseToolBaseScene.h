#ifndef VELKOR_MAIN_USETOOLBASESCENE_H
#define VELKOR_MAIN_USETOOLBASESCENE_H

// The base of the in-game scenes from which the player uses items out of the
// bag (home, shop, card draw). Tapping an item decides whether a count must
// be chosen first; using pairs a treasure box with its key, since a box is
// always opened by sending its key, and remembers which box the server is
// about to consume so that the reply can report what it gave.
//
// Item kinds, as the item script ("getpropsbytid") answers them: -1 no such
// template, 6 a box, 7 a key (its second extra value names its box), 9 and
// 10 items used up one by one, any other used without bookkeeping.

#include "main/MainScene.h"

namespace velkor {

class CUseToolBaseScene : public CMainScene {
public:
    // A box's key is searched among this many templates after the box.
    static constexpr int kKeySearchLimit = 64;

    explicit CUseToolBaseScene(int sceneId) : CMainScene(static_cast<int16_t>(sceneId)) {}

    void onUseTool(int index) override;
    // True when the use request went out; a refusal shows why (but for an
    // unknown template) and sends nothing.
    bool onOpenBox(ToolInfo item, int count) override;
    int onUseToolBase() override { return m_useCount; }

private:
    // The count the last opening asked the server to use; 1 before any.
    int m_useCount = 1;
};

}  // namespace velkor

#endif
