#ifndef VELKOR_MAIN_SMELTING_SMELTINGSCENE_H
#define VELKOR_MAIN_SMELTING_SMELTINGSCENE_H

// The smelting and rebirth screen (4100). The player picks up to six
// material cards of one kind in the bag (or lets the server propose them
// with one key); the scene owns the six material slots, steers the bag's
// filters and selection while the bag is open over it and hands the slots
// to its layer's content. Which kind is chosen is the store's smelting bag
// flag: 0 or -1 equipment, 1 generals, 4 formations; 2 and 3 choose nothing.
//
// The scene keeps the bag's star filters and filter 7 as the player had
// them and puts them back when it goes, however often the bag opened.

#include <memory>

#include "data/SceneIds.h"
#include "main/MainScene.h"
#include "main/ScreenLayers.h"

namespace velkor {

class CSmeltingScene : public CMainScene {
public:
    static constexpr int kSlots = 6;

    CSmeltingScene();
    ~CSmeltingScene() override;
    static void show();

    void onBagSelect(int status) override;
    void onBagCardAdd(int index) override;
    void onBagCardRemove(int index) override;
    void onSelectCard() override;
    void onUpdateBag(int) override;
    void onShengJiSelect() override;
    bool isBagCardChosen(int index) override;
    int getChosenCardCount() override;
    void chooseBagCard(int* gids, int count) override;
    void onGetOneKeyCardInfo(const Card* cards, int count) override;

    int getMaterialCount() const { return m_materialCount; }
    Card* getMaterial(int slot) const { return m_slots[slot].get(); }

private:
    void passSlotsToLayer();

    int m_materialCount = 0;
    std::unique_ptr<Card> m_slots[kSlots];
};

// The smelting screen's frame: the info strip with the energy counter and
// the smelting content, to which it forwards the scene's results.
class CSmeltLayer : public CScreenLayer<CBaseInfoLayer> {
public:
    CSmeltLayer();
    static CSmeltLayer* create();

    virtual void setMaterialCard(Card* const* cards, int count);
    virtual void showResult(BATTLE_RESULT* result, int value);
    virtual void showSmeltingRetDlg(BATTLE_RESULT* result, int value);
    virtual void showSmeltingEffect(BATTLE_RESULT* result, int value);
};

}  // namespace velkor

#endif
