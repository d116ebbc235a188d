#ifndef VELKOR_MAIN_WUJIANG_CHANGEGENERALSCENE_H
#define VELKOR_MAIN_WUJIANG_CHANGEGENERALSCENE_H

// The scenes that change the lineup. CChangeGeneralScene keeps the scene's
// copy of the lineup table: nine entries, one per formation position 1 to 9
// (entry = position - 1), each a general id (0 for an empty position) and
// the general's lineup index. The lineup replies clear it and fill it again
// one general at a time; a general chosen in the bag for the selected
// position changes the entry and sends the whole table (request 10176: the
// nine ids, then the nine indexes, in position order). A change refused
// here (more generals than the player may field, or none left) gives the
// entry back, so the table keeps saying what the server has.
//
// The lineup screen (CTeamScene, 1400) also changes a general's equipment
// and companions; the formation screen (CzhengFaScene, 900) the formation
// card and takes generals off; the general screen (CWuJiangXinXiScene, 800,
// in its own file) takes equipment off.

#include "data/Card.h"
#include "data/SceneIds.h"
#include "main/MainScene.h"
#include "tcpengine/session.h"

namespace velkor {

class CChangeGeneralScene : public CMainScene {
public:
    static constexpr int kPositions = 9;

    const GENERAL_POS* onChangeGeneralInBattle() override { return m_lineup; }
    // The general id of an entry; 0 outside 0 to 8.
    int onChangeGeneralTouch(int entry) override;
    // Entries outside 0 to 8 are ignored.
    void onGetGeneralInbattle(int gid, int lineupIndex, int entry) override;
    void onGetGeneralInbattleDone() override;
    void onChangeGeneralDone() override;
    void onSelectCard() override;

protected:
    // Empties the table, then fills it from the store's lineup.
    explicit CChangeGeneralScene(int16_t sceneId);

    // How a refusal for an empty lineup is told.
    enum class Refusal { Notice, Alert };
    // Sets the selected position's entry and sends the table, or gives the
    // entry back when the lineup would hold too many generals or none.
    void changeEntry(int entry, GENERAL_POS value, Refusal refusal);
    // The general chosen in the bag goes to the selected position.
    void putChosenGeneral();
    // The bag content a card was chosen from; without a choice the bag
    // closes and the answer is 0.
    static unsigned chosenBagContent();
    // The chosen general card may join: not a pill, not already placed.
    static bool mayJoin(const GeneralCardClint& card);

private:
    GENERAL_POS m_lineup[kPositions] = {};
};

class CTeamScene : public CChangeGeneralScene {
public:
    // The lineup size is the number of lineup slots when the scene is built.
    CTeamScene();
    static void show();

    void onGetPlayerPower() override;
    void onBoardCastEquipment() override;
    void onTeamChanged() override;
    void onCalculateEffect() override;
    void onGetUpdateEquipCard() override;
    // A formation row in use passes -10: it cannot be chosen here.
    bool acceptsTeamCard(int value) override { return value != -10; }
    void onSelectCard() override;
    void setTeamFlag(unsigned int flag) override;
    void onToolShopReady(bool) override { onStartShengJieCheck(); }
    // Takes the edited slot's general's equipment of that kind off.
    void takeOffEquip(int kind) override;
    void onSendTeamSlotCards() override;
    void setTeamSceneValue(int count) override { m_teamCount = count; }
    int getTeamSceneValue() override { return m_teamCount; }

private:
    void putChosenCompanion();
    void putChosenEquipment();
    // The team screen redraws.
    void reload();

    int m_teamCount = 0;
};

class CzhengFaScene : public CChangeGeneralScene {
public:
    CzhengFaScene() : CChangeGeneralScene(kSceneZhengFa) {}
    static void show();

    void onGetPlayerPower() override;
    void onGetFormationByGid(const int* values) override;
    void onSelectCard() override;
    // Takes the general off the selected position.
    void onChangeGeneral() override;

private:
    void putChosenFormation();
};

}  // namespace velkor

#endif
