/*
 * Ranking scene: its creator, the ranking data the list reads, the row count of the shown page,
 * and the list refresh once a gift arrives.
 */
#include "main/PaiHang/RankScene.h"

#include <algorithm>

#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

void CRankScene::show() { showPlainScene<CRankScene, CRankListLayer>(); }

RankListInfo* CRankScene::getRankInfo() { return &GameInfo::getInstance()->getRankInfo(1); }

int CRankScene::getPageItemCount() {
    // Example with a total of 25: page 3 gives 25 - 20 = 5 rows, and page 4 gives -5, clamped to
    // 0. The long long keeps the page product from overflowing int.
    const long long left = static_cast<long long>(m_total) - static_cast<long long>(m_page - 1) * kRowsPerPage;
    return static_cast<int>(std::clamp<long long>(left, 0, kRowsPerPage));
}

void CRankScene::onGiftReceived() {
    if (auto* layer = firstChildOf<CRankListLayer>()) layer->refresh();
}

}  // namespace velkor
