#ifndef VELKOR_TASKMANAGE_TASKSCREENS_H
#define VELKOR_TASKMANAGE_TASKSCREENS_H

// What the request tasks ask of screens that are not scene operations: the
// bag page of a main scene, the bag layer, the shop scene, the month-card
// page of the activity hall, the badges, the chapter scene and the rival
// dialog. The screen subsystems install
// the real links; until then each step but the badge refresh does nothing (and there is no bag
// layer to refresh).

class gameScene;

namespace velkor {

class TaskScreens {
public:
    virtual ~TaskScreens() = default;

    // The installed links, or the do-nothing ones.
    static TaskScreens& get();
    // Not owned; null restores the do-nothing links.
    static void install(TaskScreens* screens);

    // The bag over the scene at a page (0 generals, 1 equipment,
    // 3 formations, 4 items).
    virtual void showBagPage(gameScene* /*scene*/, int /*page*/) {}
    // Refreshes the running scene's bag layer; false when its first child is
    // no bag layer.
    virtual bool refreshBagLayer() { return false; }
    // Opens the shop scene, which becomes the running scene.
    virtual void showShopScene() {}
    // The month-card page of the activity hall on the scene.
    virtual void showYueKa(gameScene* /*scene*/) {}
    // Recomputes and redraws one badge; by default through the badge manager.
    virtual void updateTip(int entry);
    // Recomputes every badge: task event 66 once per registered entry.
    virtual void updateAllTips() {}
    // The chapter scene (opened when it does not run) with the chapter list
    // redrawn, and the player bar of the running main layer reloaded.
    virtual void showChapterList() {}
    // The chapter scene (opened when it does not run) with the battles of the
    // current chapter redrawn.
    virtual void showChapterBattles() {}
    // The rival detail dialog over the running scene's base layer (z 100).
    virtual void showRivalDialog(int /*number*/, int /*power*/, const char* /*nickname*/) {}
};

}  // namespace velkor

#endif
