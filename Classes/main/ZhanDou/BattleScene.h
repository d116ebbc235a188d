#ifndef VELKOR_MAIN_ZHANDOU_BATTLESCENE_H
#define VELKOR_MAIN_ZHANDOU_BATTLESCENE_H

// The chapter scene (1100): the chapter map with its dungeons and their
// difficulty tabs, where battles are prepared. Chapter replies go to its
// preparation layer. Going back skips the battles it started: the loading
// and battle playback entries and its own entries leave the history first.

#include <vector>

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

struct RewardEntry;

class CBattleScene : public CMainScene {
public:
    CBattleScene() : CMainScene(kSceneBattle) {}
    static void show();

    void onGetCarbonInfo(int chapter, unsigned int flag) override;
    void onUpdataSection(BATTLE_ADDSECTION* sections, int count) override;
    // Waiting for the chapter's stars without a chapter, else its levels.
    void onGetMaxGameLevelTid() override;
    void onBackPage() override;
    void onChapterRefresh(int) override;
    // The dungeon difficulty tabs: 3 the activity dungeons, 2 the hero dungeons.
    void onSelectDifficultyThree() override;
    void onSelectDifficultyTwo() override;
    void setBattleValue(int value) override { m_battleValue = value; }
    int getBattleValue() override { return m_battleValue; }

    // A sweep's loot, fight by fight.
    void showResultOfMultiFight(std::vector<std::vector<RewardEntry>>& fights);

private:
    int m_battleValue = 0;
};

}  // namespace velkor

#endif
