/*
 * Keeps each lineup scene's nine-entry copy of the lineup table and turns bag choices into server
 * requests. The constructor fills the table from the store's battle compose. The bag content
 * routes a selection to the general, companion, equipment or formation handler, and each handler
 * checks the chosen card before it sends anything. changeEntry is the only place that edits a
 * table entry after it is filled: it counts the placed generals, restores the entry on a refusal,
 * and otherwise runs the task's auto-setup and posts the send event. Many replies close the bag
 * over the running scene before they redraw.
 */
#include "main/WuJiang/ChangeGeneralScene.h"

#include <algorithm>

#include "CCMessageBox.h"
#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"
#include "taskmanage/TaskCards.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"

namespace velkor {

namespace {

// Experience pills are general cards that cannot join the lineup.
constexpr int kPillTids[] = {1601, 1602};
// Bag contents the lineup scenes choose from.
constexpr unsigned kBagGenerals = 1, kBagEquipment = 2, kBagFormations = 4;
// Client texts: "不可卸下 阵型中至少有一个上阵武将", "不可卸下  提示".
constexpr int kTextKeepOneGeneral = 54, kTextCannotTakeOff = 66;

// The event carries only its id, with no data.
void post(TASK_EVENT id) {
    CTaskEvent event(id);
    CTaskManage::sendEvent(event);
}

void alert(const char* text) { cocos2d::CCMessageBox(text, "提示"); }

// Closes the bag over the running scene.
void closeBag() {
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onSelectCardDone();
}

// Linear search over the compose slots by general id.
bool holdsGeneral(BattleCardInfo& team, int gid) {
    for (unsigned i = 0; i < team.getBattleComposeSize(); ++i)
        if (team.getGeneralByIndex(i).gid == gid) return true;
    return false;
}

// The card chosen in the bag: the first selected index, 0 when none.
unsigned chosenIndex() {
    // A negative value means nothing is selected and is clamped to 0, so card 0 is read.
    const int first = GameInfo::getInstance()->getFirstSelectedCard();
    return first < 0 ? 0u : static_cast<unsigned>(first);
}

}  // namespace

// ---- lineup table ----

CChangeGeneralScene::CChangeGeneralScene(int16_t sceneId) : CMainScene(sceneId) {
    // pos_formation is 1-based; onGetGeneralInbattle drops entries outside 0 to 8.
    BattleCardInfo& team = GameInfo::getInstance()->getBattleCardInfo();
    for (unsigned i = 0; i < team.getBattleComposeSize(); ++i) {
        const GeneralInBattle& general = team.getBattleComposeByIndex(i).general;
        onGetGeneralInbattle(general.gid, general.pos_index, general.pos_formation - 1);
    }
}

int CChangeGeneralScene::onChangeGeneralTouch(int entry) {
    return entry >= 0 && entry < kPositions ? m_lineup[entry].id : 0;
}

void CChangeGeneralScene::onGetGeneralInbattle(int gid, int lineupIndex, int entry) {
    if (entry < 0 || entry >= kPositions) return;
    // The lineup index is narrowed to int16_t.
    m_lineup[entry] = GENERAL_POS{gid, static_cast<int16_t>(lineupIndex)};
}

// Zeroes every entry: ids and lineup indexes both become 0.
void CChangeGeneralScene::onGetGeneralInbattleDone() { std::fill(std::begin(m_lineup), std::end(m_lineup), GENERAL_POS{0, 0}); }

void CChangeGeneralScene::onChangeGeneralDone() { post(kEventChangeGeneralDone); }

// The base scene always places a general, whatever the bag content.
void CChangeGeneralScene::onSelectCard() { putChosenGeneral(); }

unsigned CChangeGeneralScene::chosenBagContent() {
    GameInfo* info = GameInfo::getInstance();
    // With no card selected the bag closes, and the 0 returned matches none of the callers' cases.
    if (info->getSelectedCardCount() != 0) return info->getBagContent();
    closeBag();
    return 0;
}

bool CChangeGeneralScene::mayJoin(const GeneralCardClint& card) {
    // Experience pills (tids 1601 and 1602) are refused before the companion and lineup checks.
    if (std::find(std::begin(kPillTids), std::end(kPillTids), card.tid) != std::end(kPillTids)) {
        showNotice("经验丹不可上阵");
        return false;
    }
    GameInfo* info = GameInfo::getInstance();
    if (holdsGeneral(info->getLittleFriendsCardInfo(), card.gid)) {
        showNotice("主公，所选为上阵小伙伴！");
        return false;
    }
    if (holdsGeneral(info->getBattleCardInfo(), card.gid)) {
        showNotice("主公，所选为上阵武将！");
        return false;
    }
    return true;
}

void CChangeGeneralScene::putChosenGeneral() {
    GameInfo* info = GameInfo::getInstance();
    const int position = info->getFormationSelectIndex();
    // The selected position must lie from 1 to 9; otherwise nothing happens and no notice is
    // shown.
    if (position < 1 || position > kPositions) return;
    BattleCardInfo& team = info->getBattleCardInfo();
    int16_t kept = 0;
    // The lineup index of the general now standing at the position is kept; if several match, the
    // last one wins.
    for (unsigned i = 0; i < team.getBattleComposeSize(); ++i) {
        const GeneralInBattle& general = team.getBattleComposeByIndex(i).general;
        if (general.pos_formation == position) kept = general.pos_index;
    }
    const GeneralCardClint* card = info->getGeneralCardByIndex(chosenIndex());
    if (!card || !mayJoin(*card)) return;
    // A general on an empty position comes after the lineup's slots.
    const int16_t index = kept != 0 ? kept : static_cast<int16_t>(info->getBattleCardCount() + 1);
    // For example, with 3 generals fielded and position 5 empty, the chosen general goes into
    // entry 4 with lineup index 4.
    changeEntry(position - 1, GENERAL_POS{card->gid, index}, Refusal::Notice);
}

void CChangeGeneralScene::changeEntry(int entry, GENERAL_POS value, Refusal refusal) {
    // The old entry is saved so that either refusal below can put it back.
    const GENERAL_POS before = m_lineup[entry];
    m_lineup[entry] = value;
    // Counts the entries with a non-zero general id across all nine.
    const int placed = static_cast<int>(
        std::count_if(std::begin(m_lineup), std::end(m_lineup), [](const GENERAL_POS& e) { return e.id != 0; }));
    // For example, with warriors at 3, placing a fourth general is refused silently and the entry
    // is restored.
    if (placed > GameInfo::getInstance()->getPlayerInfo().warriors) {
        m_lineup[entry] = before;
        return;
    }
    // This is reached when the change takes off the last general.
    if (placed < 1) {
        m_lineup[entry] = before;
        if (refusal == Refusal::Alert)
            alert(clientErrorTexts[kTextCannotTakeOff]);
        else
            showNotice(clientErrorTexts[kTextCannotTakeOff]);
        return;
    }
    // Only an accepted change reaches this point; the task's auto-setup runs before the send event
    // is posted.
    CTaskChangGeneral::autoSetup();
    post(kEventChangeGeneralSend);
}

// ---- lineup screen ----

CTeamScene::CTeamScene() : CChangeGeneralScene(kSceneTeam) {
    // The count is read once, here; setTeamSceneValue can change it later.
    m_teamCount = static_cast<int>(GameInfo::getInstance()->getBattleCardCount());
}

void CTeamScene::show() { showPlainScene<CTeamScene, CTeamLayer>(); }

void CTeamScene::onGetPlayerPower() {
    // The bag closes, then the reply-seen and done events are posted in that order.
    closeBag();
    post(kEventReplySeen);
    post(kEventChangeGeneralDone);
}

void CTeamScene::onBoardCastEquipment() {
    closeBag();
    onCalculateEffect();
}

void CTeamScene::onTeamChanged() { onBoardCastEquipment(); }
void CTeamScene::onCalculateEffect() { reload(); }
void CTeamScene::onGetUpdateEquipCard() { reload(); }

void CTeamScene::reload() {
    // Only the first CTeamLayer child is reloaded; if there is none, nothing happens.
    if (auto* layer = firstChildOf<CTeamLayer>()) layer->reLoadInfo();
}

void CTeamScene::setTeamFlag(unsigned int flag) {
    if (auto* layer = firstChildOf<CTeamLayer>()) layer->setTeamFlag(flag);
}

void CTeamScene::onSelectCard() {
    GameInfo* info = GameInfo::getInstance();
    switch (chosenBagContent()) {
        case kBagGenerals:
            // Flag 0 places the chosen general in the lineup; any other flag is the companion slot
            // to fill.
            if (info->getLittleFriendFlag() == 0)
                putChosenGeneral();
            else
                putChosenCompanion();
            break;
        case kBagEquipment: putChosenEquipment(); break;
        default: break;
    }
}

void CTeamScene::putChosenCompanion() {
    GameInfo* info = GameInfo::getInstance();
    const GeneralCardClint* card = info->getGeneralCardByIndex(chosenIndex());
    if (!card || !mayJoin(*card)) return;
    // The little-friend flag is narrowed to a short and sent as the slot, together with the card's
    // gid and 1.
    beginRequest()->snToGetChangeFriendInfoMsg(static_cast<short>(info->getLittleFriendFlag()), card->gid, 1);
}

// A piece another general wears changes hands at once in the store: that
// general gets the piece the edited general gave up.
void CTeamScene::putChosenEquipment() {
    GameInfo* info = GameInfo::getInstance();
    const EquipCardClient* chosen = info->getEquipCardByIndex(chosenIndex());
    if (!chosen) return;
    // A copy of the chosen card is taken before the store is edited below, and the request reads
    // its fields from this copy.
    const EquipCardClient card = *chosen;
    BattleCardInfo& team = info->getBattleCardInfo();
    // The team flag picks the compose slot whose general is being edited.
    const auto slot = static_cast<unsigned>(info->getTeamFlag());
    GeneralInBattle general = team.getBattleComposeByIndex(slot).general;
    const IDX_GROUP* wornSlot = general.equipSlot(card.kind);
    // wornId is 0 when the general has no slot of that kind.
    const int wornId = wornSlot ? wornSlot->gid : 0;
    EquipCardEx worn;
    worn.gid = 0;
    // worn stays at gid 0 unless the edited general's equipment list holds the worn piece.
    for (const EquipCardEx& e : team.getBattleComposeByIndex(slot).equips)
        if (e.gid == wornId && wornId != 0) worn = e;
    // For example, if A wears sword 12, B wears sword 77 and A picks 77, then 77 is taken off B
    // and B is given 12.
    for (unsigned i = 0; i < team.getBattleComposeSize(); ++i) {
        const std::vector<EquipCardEx>& equips = team.getBattleComposeByIndex(i).equips;
        const bool wears = std::any_of(equips.begin(), equips.end(), [&](const EquipCardEx& e) { return e.gid == card.gid; });
        if (!wears) continue;
        info->takeOffBattleEquipByIndex(i, card.gid);
        if (worn.gid != 0) info->setBattleEquipByIndex(i, worn);
    }
    // Picking the piece the general already wears sends nothing; the bag just closes.
    if (wornId == card.gid) {
        closeBag();
        return;
    }
    beginRequest()->snToChangeEquipment(general.gid, card.kind, wornId, card.gid, card.tid, card.star);
}

void CTeamScene::takeOffEquip(int kind) {
    GameInfo* info = GameInfo::getInstance();
    GeneralCardClint& general =
        info->getBattleCardInfo().getGeneralByIndex(static_cast<unsigned>(info->getTeamFlag()));
    const IDX_GROUP* slot = general.equipSlot(kind);
    // With nothing worn of that kind, no request is sent.
    if (!slot || slot->gid == 0) return;
    // A new gid, tid and star of 0 take the piece off without putting another on.
    beginRequest()->snToChangeEquipment(general.gid, static_cast<short>(kind), slot->gid, 0, 0, 0);
}

void CTeamScene::onSendTeamSlotCards() {
    GameInfo* info = GameInfo::getInstance();
    const GeneralCardClint& general =
        info->getBattleCardInfo().getGeneralByIndex(static_cast<unsigned>(info->getTeamFlag()));
    // A reserved value of 0 sends nothing.
    if (general.reserved == 0) return;
    beginRequest()->snToSendTeamSlotCards(general.gid, general.reserved);
}

// ---- formation screen ----

void CzhengFaScene::show() { showPlainScene<CzhengFaScene, CzhengFaLayer>(); }

void CzhengFaScene::onGetPlayerPower() {
    // Here the done event comes before the bag closes; then reply seen is posted and the first
    // CzhengFaLayer child redraws its generals.
    post(kEventChangeGeneralDone);
    closeBag();
    post(kEventReplySeen);
    if (auto* layer = firstChildAs<CzhengFaLayer>(this)) layer->reflushGeneral();
}

void CzhengFaScene::onGetFormationByGid(const int* values) {
    closeBag();
    // The formation values are passed to the layer unchanged.
    if (auto* layer = firstChildAs<CzhengFaLayer>(this)) layer->reflushFomation(values);
}

void CzhengFaScene::onSelectCard() {
    switch (chosenBagContent()) {
        case kBagFormations: putChosenFormation(); break;
        case kBagGenerals: putChosenGeneral(); break;
        default: break;
    }
}

void CzhengFaScene::putChosenFormation() {
    GameInfo* info = GameInfo::getInstance();
    const FormationCardClient* chosen = info->getFormationCardByIndex(chosenIndex());
    if (!chosen) return;
    // The ids are indexed by entry; positions outside 1 to 9 are skipped, and empty positions stay
    // 0.
    int generals[kPositions] = {};
    BattleCardInfo& team = info->getBattleCardInfo();
    for (unsigned i = 0; i < team.getBattleComposeSize(); ++i) {
        const GeneralInBattle& general = team.getBattleComposeByIndex(i).general;
        if (general.pos_formation >= 1 && general.pos_formation <= kPositions)
            generals[general.pos_formation - 1] = general.gid;
    }
    // The request carries the current formation card's gid, then the chosen card's tid, star and
    // level, and its gid narrowed to a short.
    beginRequest()->snToChangeFormationInBattleNew(info->getCurrentFormationCard().gid, chosen->tid, chosen->star,
                                                   chosen->level, static_cast<short>(chosen->gid), generals);
}

void CzhengFaScene::onChangeGeneral() {
    GameInfo* info = GameInfo::getInstance();
    // With fewer than two generals fielded, the alert is shown and the table stays unchanged.
    if (info->getBattleCardCount() < 2) {
        alert(clientErrorTexts[kTextKeepOneGeneral]);
        return;
    }
    const int position = info->getFormationSelectIndex();
    if (position < 1 || position > kPositions) return;
    // Id 0 empties the entry, and the lineup index is the first selected card plus one: a
    // selection of 2 gives index 3.
    changeEntry(position - 1, GENERAL_POS{0, static_cast<int16_t>(info->getFirstSelectedCard() + 1)}, Refusal::Alert);
}

}  // namespace velkor
