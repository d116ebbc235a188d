/*
 * Keeps the invitation reply's figures on the scene and redraws the page's reward lists when
 * resources refresh. The reply stores the figures, and the page reads them back through
 * out-parameters. Claimed tiers build up in a list without repeats, and the page tests that list.
 */
#include "main/HaoYou/InvitationScene.h"

#include <algorithm>

#include "framework/CreateNode.h"
#include "main/SceneCreators.h"

namespace velkor {

namespace {
const ScreenLayerSpec kInvitation{.sheets = {VELKOR_SHEET("Invitation"), VELKOR_SHEET("Invitation2")},
                                  .content = ContentClass::InvitationPage,
                                  .placed = true,
                                  .y = 105,
                                  .enterBaseFirst = true};
}  // namespace

void CInvitationScene::show() { showPlainScene<CInvitationScene, CInvitationLayer>(); }

void CInvitationScene::onGetInviteInfo(int inviteflag, int gold, int count) {
    m_inviteflag = inviteflag;
    m_gold = gold;
    m_count = count;
}

// A null out-parameter is skipped, so a caller can ask for only the figures it needs.
void CInvitationScene::onGetInvitedResult(int* inviteflag, int* gold, int* count) {
    if (inviteflag) *inviteflag = m_inviteflag;
    if (gold) *gold = m_gold;
    if (count) *count = m_count;
}

void CInvitationScene::onGetInviteState(int tier) {
    // The membership test acts as a guard, so a tier reported twice is stored once.
    if (!onInvitePage(tier)) m_claimedTiers.push_back(tier);
}

bool CInvitationScene::onInvitePage(int tier) {
    // A linear search over the claimed tiers, which grow by one per claim.
    return std::find(m_claimedTiers.begin(), m_claimedTiers.end(), tier) != m_claimedTiers.end();
}

void CInvitationScene::onRefreshResource() {
    if (CInvitationLayer* layer = firstChildOf<CInvitationLayer>()) layer->refreshPage();
}

CInvitationLayer::CInvitationLayer() : CScreenLayer(kInvitation) {}
CInvitationLayer* CInvitationLayer::create() { return createNode<CInvitationLayer>(); }

void CInvitationLayer::refreshPage() {
    auto* page = contentAs<CInvitationPageInterface>();
    if (!page) return;
    page->loadInvitedReward();
    page->loadInviteNumRewards();
}

}  // namespace velkor
