#ifndef VELKOR_DECODERS_SCREENLINKS_H
#define VELKOR_DECODERS_SCREENLINKS_H

// What the reply decoders ask of the screens below the running scene: its
// message layer, the activity hall, the engine's message box, and the request
// tasks they start. The screen subsystems install the real links; until a
// link is installed each step does nothing, which is also what the running
// scene does when it holds no such layer.

#include <vector>

#include "data/ItemRecords.h"
#include "gamescene.h"

struct FFCard;

namespace velkor {

class ScreenLinks {
public:
    virtual ~ScreenLinks() = default;

    // The installed links, or the do-nothing ones.
    static ScreenLinks& get();
    // Not owned; null restores the do-nothing links.
    static void install(ScreenLinks* links);

    // The protocol error box. Decoders call it inside the message scan, so it
    // must return at once: a modal box (the engine's CCMessageBox) would hold
    // the scan and every frame queued behind it until it is dismissed.
    virtual void messageBox(const char* /*message*/, const char* /*title*/) {}

    // The scene's message layer (first child that is a CShowMessage).
    virtual void showMessageBox(const char* /*text*/) {}
    virtual void closeAllDlg() {}
    virtual void showDonateDlg() {}

    // The scene's main layer (first child that is a CMainLayer): redraws the player bar.
    virtual void reLoadPlayerInfo() {}

    // The activity hall (CUnitedScene relays on the running scene).
    virtual void updateGoldSilverInfo() {}
    virtual void showOpenCards(const std::vector<FFCard>& /*cards*/, int /*flips*/) {}
    virtual void onOpenCardReward() {}
    virtual void onOpenCardFreeCount(int /*freeCount*/) {}
    virtual void onYueKaReward() {}

    // The scene's info layer (first CBaseInfoLayer) redraws the player bar.
    virtual void reLoadInfoLayerPlayerInfo() {}
    // The main scene opens the bag over itself on a page.
    virtual void showBagPage(int /*page*/) {}
    // The guild management dialog on the running scene's first layer.
    virtual void showLegionManageDlg() {}

    // The chapter scene (battle preparation): made the running scene, and
    // the tabs of its first child, the preparation layer.
    virtual void openChapterScene() {}
    virtual void showHeroFuBenList() {}
    virtual void showActiveFuben() {}

    // Request tasks.
    virtual void startFriendPageTask() {}

    // The scene's base layer (first CBaseLayer): a notice, closing its dialogs.
    virtual void showBaseLayerMessage(const char* /*text*/) {}
    virtual void closeBaseLayerDlgs() {}
    // The scene's bag layer (first CBagLayer): reload the shown page from the
    // server, or redraw it from the store.
    virtual void reloadBag() {}
    virtual void refreshBag() {}
    // The chapter scene's preparation layer shows a sweep's loot, fight by fight.
    virtual void showResultOfMultiFight(const std::vector<std::vector<velkor::RewardEntry>>& /*fights*/) {}
    // The main scene's scrolling notice, with the broadcast's markup (UTF-8).
    virtual void showBroadMessage(const char* /*text*/) {}
};

// Calls an operation of the running scene. Decoders run inside that scene's
// scan, but a frame handed straight to the dispatch may find none.
template <typename... Params, typename... Args>
void tellScene(void (gameScene::*op)(Params...), Args... args) {
    if (gameScene* scene = gameScene::getCurrentScene()) (scene->*op)(args...);
}
template <typename R, typename... Params, typename... Args>
R askScene(R (gameScene::*op)(Params...), R none, Args... args) {
    gameScene* scene = gameScene::getCurrentScene();
    return scene ? (scene->*op)(args...) : none;
}

}  // namespace velkor

#endif
