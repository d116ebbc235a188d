#ifndef VELKOR_MAIN_HAOYOU_INVITATIONSCENE_H
#define VELKOR_MAIN_HAOYOU_INVITATIONSCENE_H

// The invitation screen (3400): the invitation figures of the last
// invitation reply (whether the player was invited, the gold it brought,
// how many the player invited), the reward tiers already claimed and the
// reward being claimed. The replies write them and refresh the page.

#include <vector>

#include "data/SceneIds.h"
#include "main/MainScene.h"
#include "main/ScreenLayers.h"

namespace velkor {

class CInvitationScene : public CMainScene {
public:
    CInvitationScene() : CMainScene(kSceneInvitation) {}
    static void show();

    void onGetInviteInfo(int inviteflag, int gold, int count) override;
    void onGetInvitedResult(int* inviteflag, int* gold, int* count) override;
    // Marks a tier claimed, once.
    void onGetInviteState(int tier) override;
    bool onInvitePage(int tier) override;
    void onInviteShare(int id) override { pendingReward_ = id; }
    int onGetInviteReward() override { return pendingReward_; }
    void onRefreshResource() override;

private:
    int pendingReward_ = -1;
    int inviteflag_ = 0;
    int gold_ = 0;
    int count_ = 0;
    std::vector<int> claimedTiers_;
};

class CInvitationLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CInvitationLayer();
    static CInvitationLayer* create();
    // Both reward lists drawn again.
    void refreshPage();
};

}  // namespace velkor

#endif
