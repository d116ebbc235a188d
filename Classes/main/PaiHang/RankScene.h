#ifndef VELKOR_MAIN_PAIHANG_RANKSCENE_H
#define VELKOR_MAIN_PAIHANG_RANKSCENE_H

// The rankings (3700). The scene keeps what the ranking replies and the
// rank screen share: the kind shown, the player's own rank, the ranked
// total and the page shown (from 1), ten rows a page. A total of t fills
// ceil(t / 10) pages; page p holds the rows left after the earlier pages,
// at most ten, none past the last page.

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

class CRankScene : public CMainScene {
public:
    static constexpr int kRowsPerPage = 10;

    CRankScene() : CMainScene(kSceneRank) {}
    static void show();
    void onGiftReceived() override;

    void setRankKind(int kind) override { m_kind = kind; }
    int getRankKind() override { return m_kind; }
    void setMyRank(int rank) override { m_myRank = rank; }
    int getMyRank() override { return m_myRank; }
    void setRankListNowNum(int rows) override { m_nowNum = rows; }
    int getRankNowNum() override { return m_nowNum; }
    void setRankTotalNum(int total) override { m_total = total; }
    int getRankTotalNum() override { return m_total; }
    void setRankPage(int page) override { m_page = page; }
    int getRankPage() override { return m_page; }
    // The ranking of kind 1, whatever kind is shown.
    RankListInfo* getRankInfo() override;
    int getPageItemCount() override;
    void onInputName(int value) override { m_spare = value; }
    int onActiveSucceed() override { return m_spare; }

private:
    int m_kind = 1;
    int m_myRank = 0;
    int m_nowNum = 0;
    int m_total = 100;
    int m_page = 1;
    int m_spare = 0;
};

}  // namespace velkor

#endif
