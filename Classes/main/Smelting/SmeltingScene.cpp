/*
 * Runs the smelting scene, where the player picks material cards of one kind from the bag, and its
 * layer. The kind comes from GameInfo's smelting bag flag through kindOf. Every count, choice and
 * gid lookup depends on it, so the flag must be set before the bag opens. The scene saves the bag
 * filters when built and restores them when destroyed, and reshapes them for each kind when the
 * bag opens. It keeps owned cards in m_slots, built from the chosen bag cards or from a one-key
 * proposal, and hands them with m_materialCount to the layer. The layer forwards material and
 * result calls to its smelting content.
 */
#include "main/Smelting/SmeltingScene.h"

#include <algorithm>
#include <vector>

#include "data/Card.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "main/BeiBao/BagLayer.h"
#include "main/SceneCreators.h"

namespace velkor {

namespace {

// What the smelting bag flag chooses.
enum class Kind { None, Equip, General, Formation };

// -1 (rebirth) and 0 both mean equipment, 1 generals and 4 formations. Any other flag gives None,
// which turns every kind-based handler below into a no-op.
Kind kindOf(int flag) {
    switch (flag) {
        case -1:
        case 0: return Kind::Equip;
        case 1: return Kind::General;
        case 4: return Kind::Formation;
        default: return Kind::None;
    }
}

Kind chosenKind() { return kindOf(GameInfo::getInstance()->getSmeltingBagFlag()); }

// The bag filters the scene keeps and puts back: the seven star filters and
// filter 7. Filter 8 (the card kind) is the bag's own.
constexpr int kKeptFilters = 8;
constexpr int kStarFilters = 7;
// Index 7 is inside the saved range and is restored with it. Index 8 lies outside that range, so
// the destructor leaves it unchanged.
constexpr int kFilterKind = 7, kFilterList = 8;
// A shown star filter.
constexpr int kShown = 2;
// The bag contents and states the material choice opens.
constexpr int kContentGenerals = 1, kContentEquipment = 2, kContentFormations = 4;
constexpr int kStateChoosing = 2;
// Filter 7 while rebirth chooses generals.
constexpr int kRebirthKind = 5;
// The material dialog's kinds.
constexpr int kDialogGenerals = 1, kDialogEquipment = 2, kDialogFormations = 4;

// Shows the star filters from `lowest` up and hides those below.
void showStarsFrom(GameInfo* info, int lowest) {
    // Filter i stands for i+1 stars. With lowest 3, filters 0 and 1 are hidden and filters 2 to 6
    // are shown.
    for (int i = 0; i < kStarFilters; ++i) info->setBagFilter(i, i + 1 >= lowest ? kShown : 0);
}

// Reads the chosen count for the kind from GameInfo. None gives 0.
int chosenCount(Kind kind) {
    GameInfo* info = GameInfo::getInstance();
    switch (kind) {
        case Kind::Equip: return info->getChosenEquipCardCount();
        case Kind::General: return info->getChosenGeneralCardCount();
        case Kind::Formation: return info->getChosenFormationCardCount();
        case Kind::None: break;
    }
    return 0;
}

// The bag card at the index chosen as a material of the kind, or no more.
void choose(Kind kind, unsigned index, bool chosen) {
    GameInfo* info = GameInfo::getInstance();
    switch (kind) {
        case Kind::Equip: chosen ? info->chooseEquipCard(index) : info->unchooseEquipCard(index); break;
        case Kind::General: chosen ? info->chooseGeneralCard(index) : info->unchooseGeneralCard(index); break;
        case Kind::Formation: chosen ? info->chooseFormationCard(index) : info->unchooseFormationCard(index); break;
        case Kind::None: break;
    }
}

// Writes at most n chosen gids into out and returns the getter's result. None writes nothing and
// returns 0.
int chosenGids(Kind kind, int* out, int n) {
    GameInfo* info = GameInfo::getInstance();
    switch (kind) {
        case Kind::Equip: return info->getChosenEquipCard(out, n);
        case Kind::General: return info->getChosenGeneralCard(out, n);
        case Kind::Formation: return info->getChosenFormationCard(out, n);
        case Kind::None: break;
    }
    return 0;
}

// Copies only the five fields every Card has. The kind-specific fields are filled by the GameInfo
// calls that follow.
template <class Ex>
std::unique_ptr<Ex> fromRecord(const Card& record) {
    auto card = std::make_unique<Ex>();
    card->gid = record.gid;
    card->tid = record.tid;
    card->star = record.star;
    card->degree = record.degree;
    card->level = record.level;
    return card;
}

template <class Ex, class Stored>
std::unique_ptr<Ex> materialFromStore(int gid, bool (GameInfo::*lookup)(Stored&, int) const) {
    Stored stored;
    (GameInfo::getInstance()->*lookup)(stored, gid);
    return fromRecord<Ex>(stored);
}

// A material of the kind built from a stored card and completed with its
// client values.
std::unique_ptr<Card> storedMaterial(Kind kind, int gid) {
    GameInfo* info = GameInfo::getInstance();
    switch (kind) {
        case Kind::Formation: {
            auto card = materialFromStore<FormationCardEx>(gid, &GameInfo::getFormationCardByGid);
            info->getFormationCardInfo(*card);
            return card;
        }
        case Kind::General: {
            auto card = materialFromStore<GeneralCardEx>(gid, &GameInfo::getGeneralCardByGid);
            info->calcGeneralAddition(*card);
            return card;
        }
        case Kind::Equip: {
            auto card = materialFromStore<EquipCardEx>(gid, &GameInfo::getEquipCardByGid);
            info->getEquipCardInfo(*card);
            return card;
        }
        case Kind::None: break;
    }
    return nullptr;
}

// A proposed material filled from the scripts, added to its store unless a
// team slot holds it.
std::unique_ptr<Card> proposedMaterial(Kind kind, const Card& record) {
    GameInfo* info = GameInfo::getInstance();
    switch (kind) {
        case Kind::Equip: {
            auto card = fromRecord<EquipCardEx>(record);
            info->getEquipmentInfo(*card, card->tid, card->star, card->level);
            // A negative lookup result means no team slot holds the gid. Only then does the card
            // join its store.
            if (info->findBattleCardByEquipGid(card->gid) < 0) info->addEquipCard(*card);
            return card;
        }
        case Kind::General: {
            auto card = fromRecord<GeneralCardEx>(record);
            info->getGeneralInfoClient(*card, card->tid, card->star, card->level, card->degree);
            if (info->findBattleCardByGid(card->gid) < 0) info->addGeneralCard(*card);
            return card;
        }
        case Kind::Formation: {
            auto card = fromRecord<FormationCardEx>(record);
            info->getFormationInfo(*card, card->tid, card->level);
            if (info->findBattleCardByEquipGid(card->gid) < 0) info->addFormationCard(*card);
            return card;
        }
        case Kind::None: break;
    }
    return nullptr;
}

template <class Ex>
std::vector<Ex*> slotsAs(const std::unique_ptr<Card> (&slots)[CSmeltingScene::kSlots], int count) {
    std::vector<Ex*> cards;
    for (int i = 0; i < count; ++i) cards.push_back(static_cast<Ex*>(slots[i].get()));
    return cards;
}

}  // namespace

// Starts with nothing chosen, selected or new. It then saves filters 0 to 7 and shows them all,
// and the destructor puts the saved values back.
CSmeltingScene::CSmeltingScene() : CMainScene(kSceneSmelting) {
    GameInfo* info = GameInfo::getInstance();
    info->clearChosenFormationCard();
    info->clearChosenEquipCard();
    info->clearChosenGeneralCard();
    info->clearGeneralCard();
    info->clearNewCardGid();
    info->clearSelectedCard();
    for (int i = 0; i < kKeptFilters; ++i) {
        info->setBagFilterBackup(i, info->getBagFilter(i));
        info->setBagFilter(i, kShown);
    }
}

CSmeltingScene::~CSmeltingScene() {
    GameInfo* info = GameInfo::getInstance();
    for (int i = 0; i < kKeptFilters; ++i) info->setBagFilter(i, info->getBagFilterBackup(i));
}

void CSmeltingScene::show() { showPlainScene<CSmeltingScene, CSmeltLayer>(); }

void CSmeltingScene::onBagSelect(int status) {
    GameInfo* info = GameInfo::getInstance();
    // Every status sets the content switch and the same-scene status before its own filters.
    info->setBagContentSwitch(true);
    info->setSameSceneStatu(status);
    switch (status) {
        case -1:
        case 0:
            // -1 lists the equipment of the rebirth, 0 that of smelting.
            info->setBagFilter(kFilterList, status == -1 ? 10 : 9);
            // Equipment shows 3 stars and up.
            showStarsFrom(info, 3);
            info->setBagFilter(kFilterKind, kShown);
            info->setBagContent(kContentEquipment);
            info->setBagStatu(kStateChoosing);
            info->setSelectFlag(true);
            requestEquipCards();
            break;
        case 1: {
            // For generals, the star and kind filters change only in modes 0 and 1: 5 stars and
            // up, with filter 7 shown or set to the rebirth kind. Other modes keep the filters as
            // they were.
            const int mode = info->getSmeltingOrReborn();
            if (mode == 0 || mode == 1) {
                showStarsFrom(info, 5);
                info->setBagFilter(kFilterKind, mode == 0 ? kShown : kRebirthKind);
            }
            info->setBagFilter(kFilterList, 1);
            info->setBagContent(kContentGenerals);
            info->setBagStatu(kStateChoosing);
            // This case overwrites the status with the choosing state. Unlike equipment and
            // formations, it leaves the select flag alone.
            info->setSameSceneStatu(kStateChoosing);
            requestBagCards();
            break;
        }
        case 4:
            showStarsFrom(info, 3);
            info->setBagFilter(kFilterKind, kShown);
            info->setBagContent(kContentFormations);
            info->setBagStatu(kStateChoosing);
            info->setSelectFlag(true);
            requestFormationCards();
            break;
        // Any other status keeps only the content switch and the status already set.
        default: break;
    }
}

void CSmeltingScene::onBagCardAdd(int index) {
    const Kind kind = chosenKind();
    // With a known kind, the row is both selected in the bag and chosen as a material of that
    // kind. Removal undoes both the same way.
    if (kind == Kind::None) return;
    GameInfo::getInstance()->addSelectedCard(static_cast<unsigned>(index));
    choose(kind, static_cast<unsigned>(index), true);
}

void CSmeltingScene::onBagCardRemove(int index) {
    const Kind kind = chosenKind();
    if (kind == Kind::None) return;
    GameInfo::getInstance()->removeSelectedCard(static_cast<unsigned>(index));
    choose(kind, static_cast<unsigned>(index), false);
}

void CSmeltingScene::onSelectCard() {
    const Kind kind = chosenKind();
    if (kind == Kind::None) return;
    const int count = chosenCount(kind);
    // No chosen cards calls onSelectCardDone, then onShengJiSelect, which passes a count of 0.
    // From 1 up to kSlots, the dialog for the kind opens.
    if (count <= 0) {
        onSelectCardDone();
        onShengJiSelect();
    } else if (count <= kSlots) {
        showMaterialCardDlg(kind == Kind::Equip ? kDialogEquipment
                                                : kind == Kind::General ? kDialogGenerals : kDialogFormations);
    } else {
        // The choice stays so that the player can deselect.
        showNotice("最多只能消耗6张卡牌");
    }
}

void CSmeltingScene::onUpdateBag(int) {
    if (CBagLayer* bag = firstChildOf<CBagLayer>()) bag->onUpdateInfo();
}

void CSmeltingScene::onShengJiSelect() {
    const Kind kind = chosenKind();
    if (kind == Kind::None) return;
    // The count is capped at kSlots, so chosen cards past the slots are not loaded. Each loaded
    // slot gets a new card, which frees the one it held.
    m_materialCount = std::min(chosenCount(kind), kSlots);
    std::vector<int> gids(static_cast<std::size_t>(m_materialCount));
    chosenGids(kind, gids.data(), m_materialCount);
    for (int i = 0; i < m_materialCount; ++i) m_slots[i] = storedMaterial(kind, gids[static_cast<std::size_t>(i)]);
    passSlotsToLayer();
}

bool CSmeltingScene::isBagCardChosen(int index) {
    GameInfo* info = GameInfo::getInstance();
    switch (chosenKind()) {
        case Kind::Equip: return info->isEquipCardChosen(static_cast<unsigned>(index));
        case Kind::General: return info->isGeneralCardChosen(static_cast<unsigned>(index));
        case Kind::Formation: return info->isFormationCardChosen(static_cast<unsigned>(index));
        case Kind::None: break;
    }
    return false;
}

int CSmeltingScene::getChosenCardCount() { return chosenCount(chosenKind()); }

// count limits how many gids are written.
void CSmeltingScene::chooseBagCard(int* gids, int count) { chosenGids(chosenKind(), gids, count); }

void CSmeltingScene::onGetOneKeyCardInfo(const Card* cards, int count) {
    GameInfo* info = GameInfo::getInstance();
    // The stores are cleared first, so the proposal's cards are added to them afresh.
    info->clearNewCardGid();
    info->clearSelectedCard();
    info->clearEquipCard();
    info->clearGeneralCard();
    m_materialCount = std::min(count, kSlots);
    const Kind kind = chosenKind();
    if (kind == Kind::None) return;
    // Every proposal is built, and its store gets it. Only the first m_materialCount go into slots
    // and rows 0 up to that count are selected; any card past the cap is freed when its iteration
    // ends.
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<Card> card = proposedMaterial(kind, cards[i]);
        if (i >= m_materialCount) continue;
        m_slots[i] = std::move(card);
        info->addSelectedCard(static_cast<unsigned>(i));
    }
    // GameInfo gets the slot cards as the chosen list. The pointer vector lives only for the call.
    switch (kind) {
        case Kind::Equip: info->setChosenEquipCard(slotsAs<EquipCardEx>(m_slots, m_materialCount).data(), m_materialCount); break;
        case Kind::General:
            info->setChosenGeneralCard(slotsAs<GeneralCardEx>(m_slots, m_materialCount).data(), m_materialCount);
            break;
        case Kind::Formation:
            info->setChosenFormationCard(slotsAs<FormationCardEx>(m_slots, m_materialCount).data(), m_materialCount);
            break;
        case Kind::None: break;
    }
    passSlotsToLayer();
}

void CSmeltingScene::passSlotsToLayer() {
    CSmeltLayer* layer = firstChildOf<CSmeltLayer>();
    if (!layer) return;
    // All kSlots pointers are passed; slots never filled are null. The count tells the layer how
    // many are in use.
    Card* cards[kSlots];
    for (int i = 0; i < kSlots; ++i) cards[i] = m_slots[i].get();
    layer->setMaterialCard(cards, m_materialCount);
}

// ---- layer ----

namespace {
const ScreenLayerSpec kSmelt{
    .sheets = {VELKOR_SHEET("smelting"), VELKOR_SHEET("OnlineActivityPackagedR"), VELKOR_SHEET("TeamAnimation"),
               VELKOR_SHEET("OnlineActivityPackagedR")},
    .content = ContentClass::SmeltingLayer,
    .counter = ScreenLayerSpec::Counter::EnergyBefore};
}  // namespace

CSmeltLayer::CSmeltLayer() : CScreenLayer(kSmelt) {}
CSmeltLayer* CSmeltLayer::create() { return createNode<CSmeltLayer>(); }

void CSmeltLayer::setMaterialCard(Card* const* cards, int count) {
    // Each forward is dropped when the content is not a CSmeltingInterface.
    if (auto* smelting = contentAs<CSmeltingInterface>()) smelting->setMaterialCard(cards, count);
}
void CSmeltLayer::showResult(BATTLE_RESULT* result, int value) {
    if (auto* smelting = contentAs<CSmeltingInterface>()) smelting->showResult(result, value);
}
void CSmeltLayer::showSmeltingRetDlg(BATTLE_RESULT* result, int value) {
    if (auto* smelting = contentAs<CSmeltingInterface>()) smelting->showSmeltingRetDlg(result, value);
}
void CSmeltLayer::showSmeltingEffect(BATTLE_RESULT* result, int value) {
    if (auto* smelting = contentAs<CSmeltingInterface>()) smelting->showSmeltingEffect(result, value);
}

}  // namespace velkor
