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

    void setRankKind(int kind) override { kind_ = kind; }
    int getRankKind() override { return kind_; }
    void setMyRank(int rank) override { myRank_ = rank; }
    int getMyRank() override { return myRank_; }
    void setRankListNowNum(int rows) override { nowNum_ = rows; }
    int getRankNowNum() override { return nowNum_; }
    void setRankTotalNum(int total) override { total_ = total; }
    int getRankTotalNum() override { return total_; }
    void setRankPage(int page) override { page_ = page; }
    int getRankPage() override { return page_; }
    // The ranking of kind 1, whatever kind is shown.
    RankListInfo* getRankInfo() override;
    int getPageItemCount() override;
    void onInputName(int value) override { spare_ = value; }
    int onActiveSucceed() override { return spare_; }

private:
    int kind_ = 1;
    int myRank_ = 0;
    int nowNum_ = 0;
    int total_ = 100;
    int page_ = 1;
    int spare_ = 0;
};

}  // namespace velkor

#endif
