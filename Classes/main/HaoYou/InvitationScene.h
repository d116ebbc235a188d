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
    void onInviteShare(int id) override { m_pendingReward = id; }
    int onGetInviteReward() override { return m_pendingReward; }
    void onRefreshResource() override;

private:
    int m_pendingReward = -1;
    int m_inviteflag = 0;
    int m_gold = 0;
    int m_count = 0;
    std::vector<int> m_claimedTiers;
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
