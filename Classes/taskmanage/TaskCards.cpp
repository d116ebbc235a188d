/*
 * Fetches the bag's card lists (generals, equipment, formations) page by page through one
 * table-driven paging routine, then shows the bag at the matching page and ends the task. Each
 * father task's upData runs its list's count, first-page and next-page events and hands the rest
 * to onSubEvent; the equipment task also handles a worn-card pass before that. The smaller tasks
 * below send a single request and finish on their events.
 */
#include "taskmanage/TaskCards.h"

#include <algorithm>
#include <vector>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "gamescene.h"
#include "taskmanage/TaskScreens.h"
#include "taskmanage/TaskSetup.h"
#include "tcpengine/session.h"

namespace velkor {

namespace {

// The bag's filter values at the given indexes, as the requests send them.
std::vector<short> filters(const std::vector<int>& indexes) {
    // Filter values are read from GameInfo on each call, so a request sends the bag's current
    // filters; the temporary vector whose data() is passed lives until the end of that request's
    // full expression.
    std::vector<short> out;
    for (int i : indexes) out.push_back(static_cast<short>(GameInfo::getInstance()->getBagFilter(i)));
    return out;
}

void showBag(int page) {
    // The callers pass 0 after generals, 1 after equipment and 3 after formations.
    TaskScreens::get().showBagPage(gameScene::getCurrentScene(), page);
    GameInfo::getInstance()->setshowmoreflg(1);
}

// Marks every stored equipment card that a general of the line-up wears
// with its wearer; where worn cards must not be sold, selected or smelted,
// they leave the list.
void markWornEquipment() {
    GameInfo* info = GameInfo::getInstance();
    struct Worn {
        int equip, general;
    };
    // Pairs are gathered over the whole scan before any card is marked or deleted, so the scan
    // reads an unchanged list.
    std::vector<Worn> worn;
    BattleCardInfo& lineup = info->getBattleCardInfo();
    for (unsigned c = 0; c < info->getEquipCardCount(); ++c) {
        const EquipCardClient* card = info->getEquipCardByIndex(c);
        if (!card) continue;
        for (unsigned g = 0; g < lineup.getBattleComposeSize(); ++g) {
            BATTLE_COMPOSE& slot = lineup.getBattleComposeByIndex(g);
            for (const auto& equip : slot.equips)
                if (equip.gid == card->gid) worn.push_back({equip.gid, slot.general.gid});
        }
    }
    gameScene* scene = gameScene::getCurrentScene();
    // With no running scene only the sell and select flags decide.
    const bool hide =
        info->getSellFlag() || info->getSelectFlag() || (scene && scene->getSceneId() == kSceneSmelting);
    for (const Worn& w : worn) {
        // An entry whose equipment gid is 0 ends the pass; entries after it are neither marked nor
        // removed.
        if (w.equip == 0) break;
        info->setEquipCardStatus(w.equip, w.general);
        if (hide) info->delEquipCardByGid(w.equip);
    }
}

}  // namespace

namespace {

// One card list's paging: the count request, then pages of the list.
struct CardPaging {
    // countFilters and pageFilters are indexes into the bag's filter slots; the page request sends
    // more slots than the count, e.g. equipment counts with 0 to 6 and 8 and pages with 0 to 8.
    TASK_EVENT countEvent, firstPageEvent, nextPageEvent;
    int (Session::*count)(const short*);
    std::vector<int> countFilters;
    void (GameInfo::*firstPage)();
    int (GameInfo::*nextPage)();
    int (Session::*page)(short, const short*);
    std::vector<int> pageFilters;
};

const CardPaging kGeneralPaging = {kEventGeneralCount, kEventGeneralFirstPage, kEventGeneralNextPage, &Session::snToGetGeneralCount, {0, 1, 2, 3, 4, 5, 6},
                                   &GameInfo::initGeneralCardPage, &GameInfo::getGeneralCardPage,
                                   &Session::snToGetGeneralPrepageAndLock, {0, 1, 2, 3, 4, 5, 6, 7}};
const CardPaging kEquipPaging = {kEventEquipCount, kEventEquipFirstPage, kEventEquipNextPage, &Session::snToGetEquipmentCount, {0, 1, 2, 3, 4, 5, 6, 8},
                                 &GameInfo::initEquipCardPage, &GameInfo::getEquipCardPage,
                                 &Session::snToGetEquipmentPrepageAndLock, {0, 1, 2, 3, 4, 5, 6, 7, 8}};
const CardPaging kFormationPaging = {kEventFormationCount, kEventFormationFirstPage, kEventFormationNextPage, &Session::snToGetFormationCount, {0, 1, 2, 3, 4, 5, 6},
                                     &GameInfo::initFormationCardPage, &GameInfo::getFormationCardPage,
                                     &Session::snToGetFormationPrepageAndLock, {0, 1, 2, 3, 4, 5, 6, 7}};

// False when the event is none of the list's three paging events.
bool runPaging(const CardPaging& p, int event) {
    GameInfo* info = GameInfo::getInstance();
    if (event == p.countEvent) {
        (gameScene::beginRequest()->*p.count)(filters(p.countFilters).data());
        return true;
    }
    // The count event only sends the count request; the first-page event resets the list's paging
    // in GameInfo and then shares the next-page event's request, so the page number is taken from
    // the store's nextPage in both cases.
    if (event == p.firstPageEvent) (info->*p.firstPage)();
    if (event != p.firstPageEvent && event != p.nextPageEvent) return false;
    const short page = static_cast<short>((info->*p.nextPage)());
    (gameScene::beginRequest()->*p.page)(page, filters(p.pageFilters).data());
    return true;
}

}  // namespace

void CTaskFatherGetGeneralCards::upData(CTaskEvent& event) {
    // Events the paging does not claim go to onSubEvent.
    if (!runPaging(kGeneralPaging, event.getEventId())) onSubEvent(event);
}

void CTaskGetGeneralCards::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() != kEventGeneralShown) return;
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onGetGeneralDone();
    finish();
    showBag(0);
}

void CTaskFatherGetEquipCards::upData(CTaskEvent& event) {
    if (runPaging(kEquipPaging, event.getEventId())) return;
    // kEventEquipWornPass marks worn equipment and shows page 1 itself; other unclaimed events go
    // to onSubEvent.
    if (event.getEventId() != kEventEquipWornPass) return onSubEvent(event);
    markWornEquipment();
    finish();
    showBag(1);
}

void CTaskGetEquipCards::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() != kEventEquipStatusShown) return;
    finish();
    showBag(1);
}

void CTaskFatherGetFormationCards::upData(CTaskEvent& event) {
    if (!runPaging(kFormationPaging, event.getEventId())) onSubEvent(event);
}

void CTaskGetFormationCards::onSubEvent(CTaskEvent& event) {
    if (event.getEventId() != kEventFormationShown) return;
    finish();
    showBag(3);
}

CTaskGetGeneralCards* CTaskGetGeneralCards::autoSetup() { return registerTask(new CTaskGetGeneralCards()); }
CTaskGetEquipCards* CTaskGetEquipCards::autoSetup() { return registerTask(new CTaskGetEquipCards()); }
CTaskGetFormationCards* CTaskGetFormationCards::autoSetup() { return registerTask(new CTaskGetFormationCards()); }
CTaskChangGeneral* CTaskChangGeneral::autoSetup() { return registerTask(new CTaskChangGeneral()); }
CTaskGetUpstarCard* CTaskGetUpstarCard::autoSetup() { return registerTask(new CTaskGetUpstarCard()); }
CTaskGetEvolutionEquipCard* CTaskGetEvolutionEquipCard::autoSetup() {
    return registerTask(new CTaskGetEvolutionEquipCard());
}

void CTaskChangGeneral::upData(CTaskEvent& event) {
    // Sends the change with a null argument; the task stays open until the done event.
    if (event.getEventId() == kEventChangeGeneralSend) gameScene::beginRequest()->snToChangeGeneralInBattleNew(nullptr);
    if (event.getEventId() == kEventChangeGeneralDone) finish();
}

void CTaskGetUpstarCard::upData(CTaskEvent& event) {
    if (event.getEventId() == kEventUpstarRequest) {
        gameScene::beginRequest()->snToGetReinforceGeneralCardInfo();
        // Finishes as soon as the request is out, without waiting for kEventUpstarDone.
        finish();
    }
    if (event.getEventId() == kEventUpstarDone) finish();
}

void CTaskGetEvolutionEquipCard::upData(CTaskEvent& event) {
    switch (event.getEventId()) {
        case kEventEvolutionRequest:
            // Only bag filter slot 8 is sent, read through the same filters helper.
            gameScene::beginRequest()->snToGetCanReinforceEquipCard(filters({8}).front());
            break;
        case kEventEvolutionNewCards: {
            // The request carries 50 ids; the store may hold more, so it
            // fills a list of its own size first.
            const int count = GameInfo::getInstance()->getNewCardGid(nullptr);
            // Example: 12 new cards give a 50-slot list whose last 38 ids are 0; 70 new cards give
            // 70 slots.
            std::vector<int> gids(static_cast<size_t>(std::max(count, 50)), 0);
            GameInfo::getInstance()->getNewCardGid(gids.data());
            gameScene::beginRequest()->snToGetEquipmentStatusByGid(gids.data());
            finish();
            break;
        }
        case kEventEvolutionDone:
            finish();
            break;
        default:
            break;
    }
}

}  // namespace velkor
